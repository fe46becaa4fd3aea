#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTimer>

#include "tests/support/rig.h"
#include "tests/support/widgets.h"

namespace velkan::test {
namespace {

// Shows the real dialog, lets `look` at it and cancels it.
template <class Look>
void Inspect(FileDialog dialog, Look look) {
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        look(*box);
        box->reject();
    });
    EXPECT_FALSE(QtDesktop().ShowOpen(dialog));
}

TEST(QtDesktop, FiltersMatchInAnyLetterCase) {
    const ScratchFolder folder;
    for (const char* name : {"LEVEL1.PHD", "b.tr4", "MAIN.SFX", "notes.txt"})
        folder.Write(name, "");
    Inspect({"FMLoad", kOpenFilter, folder.Path()}, [](QFileDialog& box) {
        const auto& view = Find<QListView>(box, "listView");
        const auto comesToShow = [&](const QSet<QString>& names) {
            return QTest::qWaitFor([&] {
                QSet<QString> shown;
                for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
                    shown << view.model()->index(row, 0, view.rootIndex()).data().toString();
                }
                return shown == names;
            });
        };
        EXPECT_TRUE(comesToShow({"LEVEL1.PHD", "b.tr4"}));
        box.selectNameFilter(box.nameFilters().at(2));
        EXPECT_TRUE(comesToShow({"MAIN.SFX"}));
    });
}

TEST(QtDesktop, AStartFolderThatDoesNotExistGivesTheWorkingFolder) {
    for (const char* folder : {"C:\\", "Err", "/no/such/folder"}) {
        Inspect({"FMLoad", kOpenFilter, folder},
                [](const QFileDialog& box) { EXPECT_TRUE(box.directory() == QDir::current()); });
    }
}

}  // namespace
}  // namespace velkan::test

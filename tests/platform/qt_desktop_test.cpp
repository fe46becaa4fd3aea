/*
 * Drives the real Qt dialogs without a user. A dialog blocks its caller until it is closed, so
 * each test starts a timer beforehand; the timer fires inside the dialog's own event loop,
 * inspects the active modal window and closes it. Inspect does this for the file dialog and
 * CountBoxes for warning boxes. A QApplication must exist before these tests run.
 */
#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>

#include "tests/support/rig.h"
#include "tests/support/widgets.h"

namespace velkan::test {
namespace {

// Shows the real dialog, lets `look` at it and cancels it.
template <class Look>
void Inspect(FileDialog dialog, Look look) {
    // Has to be queued before ShowOpen, which does not return while the dialog is open. Without
    // the reject at the end the test would hang.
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
        // Qt fills the file list in the background, so the rows are polled until they match or the
        // wait runs out. A set is compared, as the order of the rows does not matter.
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

// Lets `look` at each box that the warnings get and presses Return in it; returns their number.
template <class Look>
int CountBoxes(const Warnings& texts, Look look) {
    // The timer fires again and again: each round counts the box on top and closes it with Return,
    // so the next round meets the next box. With no warnings there is no box and no event loop, so
    // the timer never fires and the count stays 0.
    int boxes = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (++boxes == 1) look(*box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    user.start(0);
    QtDesktop().GatherWarnings([&](Warnings& warnings) { warnings = texts; });
    return boxes;
}

TEST(QtDesktop, ASingleWarningGetsAnOrdinaryBox) {
    const auto look = [](const QWidget& box) {
        EXPECT_TRUE(box.inherits("QMessageBox"));
        EXPECT_EQ(box.property("text").toString().toStdString(), "only");
    };
    EXPECT_EQ(CountBoxes({"only"}, look), 1);
    EXPECT_EQ(CountBoxes({}, look), 0);
}

TEST(QtDesktop, ManyWarningsShareOneBoxThatScrollsAndFitsASmallScreen) {
    // The first text would change if it were taken as markup, the second is far wider than the
    // screen, and the number of lines is far beyond its height.
    Warnings texts = {"<b>&no markup", std::string(3000, 'W')};
    while (texts.size() < 100'000) texts.push_back("warning " + std::to_string(texts.size()));
    const auto look = [&](const QWidget& box) {
        EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(box.rect()));
        const auto* view = box.findChild<QPlainTextEdit*>();
        // A failed assertion leaves this lambda alone; CountBoxes goes on to press Return, so the
        // box still closes.
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isReadOnly() && view->verticalScrollBar()->maximum() > 0);
        Warnings shown;
        // Splitting the text must give back each warning whole and in order, so none may be
        // shortened or broken into lines.
        for (const QString& line : view->toPlainText().split('\n'))
            shown.push_back(line.toStdString());
        EXPECT_TRUE(shown == texts);
    };
    EXPECT_EQ(CountBoxes(texts, look), 1);
}

}  // namespace
}  // namespace velkan::test

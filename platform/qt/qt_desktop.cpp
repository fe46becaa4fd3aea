/*
 * Runs each modal box or file dialog on the stack through exec, so the call returns when the user
 * has answered and nothing of the box outlives it. Text from the caller passes through ToQt before
 * Qt sees it, and a chosen path returns through FromQt. The boxes take owner_ as their parent; it
 * is a QPointer, so once that window is destroyed it reads as null and the box stands alone.
 */
#include "platform/qt/qt_desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace velkan {
namespace {

constexpr QSize kWarningsBoxPixels(520, 360);

// "Levels|*.a;*.b" becomes "Levels (*.a *.b)".
QStringList NameFilters(const std::string& filter) {
    const QStringList fields = ToQt(filter).split('|');
    QStringList filters;
    // Fields come in pairs, description then patterns. The bound drops a last field without a
    // partner, so an empty filter, which splits into one empty field, gives no filters.
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        filters << fields[i] + " (" + QString(fields[i + 1]).replace(';', ' ') + ')';
    }
    return filters;
}

// The stored defaults name Windows drives, and a failed setting reads "Err".
QString StartFolder(const std::string& folder) {
    const QFileInfo info(ToQt(folder));
    // A relative name is refused even if such a folder exists here.
    return info.isAbsolute() && info.isDir() ? info.filePath() : QDir::currentPath();
}

}  // namespace

void QtDesktop::Show(const Message& message) {
    QMessageBox box(owner_);
    box.setWindowTitle(message.caption.empty() ? QApplication::applicationName()
                                               : ToQt(message.caption));
    // Qt's default would render text that looks like HTML as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(message.text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void QtDesktop::ShowTogether(const Warnings& warnings) {
    QStringList lines;
    for (const std::string& text : warnings) lines << ToQt(text);

    QDialog box(owner_);
    box.setWindowTitle(QApplication::applicationName());
    // Layout, view and buttons are children of box, which deletes them.
    auto* layout = new QVBoxLayout(&box);
    // Unlike a label it scrolls, and lays out only the lines that are in view.
    auto* view = new QPlainTextEdit(lines.join('\n'), &box);
    view->setReadOnly(true);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.resize(kWarningsBoxPixels);
    box.exec();
}

void QtDesktop::Beep() { QApplication::beep(); }

void QtDesktop::OpenAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(ToQt(address)));
}

std::string QtDesktop::AskForFile(const FileDialog& dialog, Purpose purpose) {
    const bool opening = purpose == Purpose::kOpen;
    QFileDialog box(owner_, opening ? "Open" : "Save As");
    box.setObjectName(ToQt(dialog.Name));
    // Qt's own dialog matches filters in any letter case, which a desktop's may not.
    box.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    box.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    box.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    box.setNameFilters(NameFilters(dialog.Filter));
    box.setDirectory(StartFolder(dialog.InitDir));
    // Comes after setDirectory, because a name with an absolute path moves the dialog to its own
    // folder.
    box.selectFile(ToQt(dialog.FileName));
    // Cancelling gives an empty string.
    return box.exec() == QDialog::Accepted ? FromQt(box.selectedFiles().value(0)) : "";
}

}  // namespace velkan

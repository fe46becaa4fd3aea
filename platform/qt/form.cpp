/*
 * Builds fixed-size Qt windows from layouts given in twips and points, converted at a fixed 15
 * twips to the pixel. SetUpForm gives a window its frame and font, the Place functions add
 * controls to it, FitText shrinks a font where the text needs more room, and ShowAndWait brings
 * the window up.
 */
#include "platform/qt/form.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

namespace velkan {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTwipsPerPoint = 20;
constexpr int kSmallestFontPixels = 7;
constexpr int kPlacingMilliseconds = 1000;

bool TextFits(const QWidget& control) {
    if (control.hasHeightForWidth()) {
        return control.heightForWidth(control.width()) <= control.height() &&
               control.minimumSizeHint().width() <= control.width();
    }
    // A push button asks for a width of its own, however short its text.
    constexpr int kButtonBorders = 10;
    if (control.inherits("QPushButton")) {
        const QString text = control.property("text").toString();
        return control.fontMetrics().horizontalAdvance(text) + kButtonBorders <= control.width();
    }
    return control.sizeHint().width() <= control.width() &&
           control.fontMetrics().height() <= control.height();
}

}  // namespace

QRect ToPixels(Twips place) {
    // Whole-number division drops the remainder: 100 twips become 6 pixels.
    return {place.left / kTwipsPerPixel, place.top / kTwipsPerPixel, place.width / kTwipsPerPixel,
            place.height / kTwipsPerPixel};
}

QFont FormFont(double points, bool bold) {
    QFont font(QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"});
    font.setStyleHint(QFont::SansSerif);
    // A size of 8 points is 160 twips or 10.67 pixels, rounded to 11.
    font.setPixelSize(qRound(points * kTwipsPerPoint / kTwipsPerPixel));
    font.setBold(bold);
    return font;
}

void SetUpForm(QWidget& form, const char* name, const QString& caption, QSize pixels) {
    form.setObjectName(name);
    form.setWindowTitle(caption);
    form.setFont(FormFont());
    form.setFixedSize(pixels);
    const bool isDialog = form.windowType() == Qt::Dialog;
    // Qt hides a visible widget when its flags change, so this belongs before show(). Qt::Widget
    // is 0 and adds nothing for a dialog.
    form.setWindowFlags(form.windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        (isDialog ? Qt::Widget : Qt::WindowMinimizeButtonHint));
}

void ShowAndWait(QWidget& form) {
    form.show();
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(kPlacingMilliseconds);
    // The timer's own event wakes processEvents, so the loop gives up after about a second if the
    // window is never exposed. Clicks and keys stay queued meanwhile.
    while (!form.windowHandle()->isExposed() && patience.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                        QEventLoop::ExcludeUserInputEvents);
    }
}

void FitText(QWidget& control) {
    QFont font = control.font();
    // TextFits measures with the control's current font, so each smaller size must be set before
    // the next test. At 7 pixels the loop stops even if the text is still too large.
    while (!TextFits(control) && font.pixelSize() > kSmallestFontPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        control.setFont(font);
    }
}

QLabel* PlaceLabel(QWidget* parent, const char* name, Twips place, const QString& text) {
    auto* label = Place<QLabel>(parent, name, place);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(text);
    return label;
}

QListWidget* PlaceList(QWidget* parent, const char* name, Twips place) {
    auto* list = Place<QListWidget>(parent, name, place);
    list->setTextElideMode(Qt::ElideNone);  // A long name scrolls.
    return list;
}

int SelectedRow(const QListWidget& list) {
    // Asks for the selection because Qt can have a current row with nothing selected.
    const QModelIndexList selected = list.selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

}  // namespace velkan

/*
 * Shows a black dialog with coloured labels and hands a web address to the Desktop when one of
 * them is clicked. The constructor places the labels, then installs the dialog as event filter on
 * the label kept in Label4. A release of the left button there goes through eventFilter to
 * Label4_Click. The Desktop is held by reference, so it must outlive the dialog.
 */
#include "app/about_box.h"

#include <QMouseEvent>

#include "level/version.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_text.h"

namespace velkan {
namespace {

constexpr const char* kWebAddress = "https://velkan.example";
constexpr const char* kMailAddress = "velkan@example.org";

// palette() gives no way to change the widget's own palette, so a copy is altered and set back.
// The other roles keep their colours.
void SetColour(QWidget& widget, QPalette::ColorRole role, Qt::GlobalColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace

About_Frm::About_Frm(QWidget* owner, Desktop& desktop) : QDialog(owner), desktop_(desktop) {
    const QString version = ToQt(MakeVersionText());
    SetUpForm(*this, "About_Frm", version, ToPixels({0, 0, 5880, 4785}).size());
    SetColour(*this, QPalette::Window, Qt::black);

    // FitText comes last because the room a text takes depends on the font and the wrapping set
    // before it.
    const auto add = [this](const char* name, Twips place, const QString& text,
                            Qt::GlobalColor colour, const QFont& font, bool wrap = false) {
        QLabel* label = PlaceLabel(this, name, place, text);
        SetColour(*label, QPalette::WindowText, colour);
        label->setFont(font);
        label->setWordWrap(wrap);
        FitText(*label);
        return label;
    };
    const QFont heading = FormFont(8.25, true);
    const QFont large = FormFont(13.5, true);
    add("Label1", {1440, 120, 2820, 555}, version, Qt::red, FormFont(24));
    add("Label3", {120, 1200, 1950, 195}, version + " features:", Qt::red, heading);
    add("Features", {120, 1440, 2055, 615},
        "- Exporting WAS files\n- Exporting TGA files\n- Exporting WAV files", Qt::green, font(),
        true);
    add("Label6", {120, 2520, 1860, 195}, "Planned new features", Qt::red, heading);
    add("Features14", {120, 2880, 2655, 855},
        QString(
            "currently there are no plans for Velkan. If you have an idea, please mail it to ") +
            kMailAddress,
        Qt::green, font(), true);
    add("Label5", {1680, 3840, 2655, 360}, "Check for updates:", Qt::green, large)
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label4 = add("Label4", {1200, 4200, 3690, 360}, QString("-  %1  -").arg(kWebAddress), Qt::cyan,
                 large);
    Label4->setCursor(Qt::PointingHandCursor);
    Label4->installEventFilter(this);
}

bool About_Frm::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested before the cast, since only a mouse event may be read as a QMouseEvent.
    // The event is passed on to QDialog whether or not it was a click.
    if (watched == Label4 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label4_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void About_Frm::Label4_Click() { desktop_.OpenAddress(kWebAddress); }

}  // namespace velkan

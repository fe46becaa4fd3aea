// Fixed-size windows whose controls stand at fixed places.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace velkan {

// 15 to a logical pixel.
struct Twips {
    int left, top, width, height;
};

QRect ToPixels(Twips place);

// The font that the layouts are made for, in a size that does not depend on the screen.
QFont FormFont(double points = 8.25, bool bold = false);

// Gives a window its name, caption, font and frame. It can then be neither resized nor maximized.
void SetUpForm(QWidget& form, const char* name, const QString& caption, QSize pixels);

// Returns when the window system has given the window its place, which a dialog must know to stand
// over it; or after a second, for a window that starts out of sight.
void ShowAndWait(QWidget& form);

// Controls take their tab order from the order in which they are placed.
template <class Control>
Control* Place(QWidget* parent, const char* name, Twips place) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setFont(FormFont());  // A parent with a style sheet does not pass its font on.
    control->setGeometry(ToPixels(place));
    return control;
}

// Makes the font smaller until the control's text fits, for systems with wider fonts than ours.
void FitText(QWidget& control);

// A button, option button or check box.
template <class Button>
Button* PlaceButton(QWidget* parent, const char* name, Twips place, const QString& text) {
    auto* button = Place<Button>(parent, name, place);
    button->setText(text);
    FitText(*button);
    return button;
}

// Its text is never taken for markup.
QLabel* PlaceLabel(QWidget* parent, const char* name, Twips place, const QString& text);

QListWidget* PlaceList(QWidget* parent, const char* name, Twips place);

// -1 when nothing is selected. Not Qt's current row, which a list gets merely by having the focus.
int SelectedRow(const QListWidget& list);

}  // namespace velkan

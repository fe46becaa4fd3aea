// Driving real widgets as a user would.
#pragma once

#include <stdexcept>
#include <string>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/scripted_desktop.h"

namespace velkan::test {

// Searches nested children too. A control of another class than Control counts as missing, and the
// exception names it, so callers never hold a null.
template <class Control = QWidget>
Control& Find(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr) throw std::logic_error(std::string("no control ") + name);
    return *control;
}

// Of a label, a text box or a drop-down list.
inline std::string TextOf(const QObject& window, const char* name) {
    const QWidget& control = Find(window, name);
    // Qt keeps a drop-down list's choice under another property name than the text of labels and
    // text boxes.
    return control.property(control.inherits("QComboBox") ? "currentText" : "text")
        .toString()
        .toStdString();
}

inline Strings RowsOf(const QObject& window, const char* name) {
    const auto& list = Find<QListWidget>(window, name);
    Strings rows;
    for (int row = 0; row < list.count(); ++row)
        rows.push_back(list.item(row)->text().toStdString());
    return rows;
}

// At the left end, where a check box has its box.
inline void Click(QWidget& control) {
    // Half the height keeps the click on the box's row at any control size.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {8, control.height() / 2});
}

inline void ClickRow(const QObject& window, const char* name, int row) {
    auto& list = Find<QListWidget>(window, name);
    // Must come before the position is taken: scrolling moves the row, and a click outside the
    // visible part would miss it. The row must exist, as item() gives null for others.
    list.scrollToItem(list.item(row));
    const QPoint place(4, list.visualItemRect(list.item(row)).center().y());
    // visualItemRect uses the viewport's coordinates, so the viewport gets the click and not the
    // list.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place);
}

// The names of the controls that Tab visits from `first` on.
inline Strings TabOrder(QWidget& first) {
    Strings names;
    const QWidget* control = &first;
    // The focus chain is a ring, so the walk ends back at `first`, which is itself tested once.
    do {
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && !control->objectName().isEmpty()) {
            names.push_back(control->objectName().toStdString());
        }
        control = control->nextInFocusChain();
    } while (control != &first);
    return names;
}

inline void ExpectNoTextIsCutOff(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // A wrapped label is measured at its present width, so long text shows up as too much
        // height. The window needs its final layout before this call.
        const QRect needed = label->fontMetrics().boundingRect(
            label->rect(), label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        EXPECT_TRUE(needed.width() <= label->width() && needed.height() <= label->height())
            << label->text().toStdString();
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->inherits("QToolButton")) continue;
        // Room beside the text, more for a button with a check mark: 80 pixels of text need a
        // width of 100 if checkable, otherwise 88.
        const int frame = button->isCheckable() ? 20 : 8;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + frame, button->width())
            << button->text().toStdString();
    }
}

}  // namespace velkan::test

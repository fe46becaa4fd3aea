#pragma once

#include <QDialog>

#include "platform/dialogs.h"

namespace velkan {

class About_Frm final : public QDialog {
public:
    About_Frm(QWidget* owner, Desktop& desktop);

private:
    // Labels have no signal for a click.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void Label4_Click();

    Desktop& desktop_;
    QWidget* Label4 = nullptr;
};

}  // namespace velkan

#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogs.h"

namespace velkan {

// Modal boxes and file dialogs. Needs a running WindowSystem.
class QtDesktop final : public Desktop {
public:
    // The window that the boxes stand over.
    void SetOwner(QWidget* window) { owner_ = window; }

    void Show(const Message& message) override;
    void Beep() override;
    void OpenAddress(const std::string& address) override;

private:
    void ShowTogether(const Warnings& warnings) override;
    std::string AskForFile(const FileDialog& dialog, Purpose purpose) override;

    QPointer<QWidget> owner_;
};

}  // namespace velkan

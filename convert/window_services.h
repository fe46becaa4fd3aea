#pragma once

#include <string>

#include "platform/dialogs.h"

namespace velkan {

inline constexpr const char* kOpenFilter =
    "TR Levels|*.phd;*.tub;*.tr2;*.tr4;*.trc|PRJ Files|*.prj|TR2&3 Sound Data (main.sfx)|main.sfx";

inline constexpr const char* kReadyText = "Ready.";

// All that the converters know of the main window.
class WindowServices {
public:
    virtual ~WindowServices() = default;

    virtual void SetProg(double percent) = 0;
    virtual void SetEvent(const std::string& status) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;

    // Whether "Update Horizon" is ticked.
    virtual bool IsSkyFixOn() const = 0;

    // Lets the window repaint. Cheap enough to call after every progress update.
    virtual void ProcessEvents() = 0;

    FileDialog FMLoad{"FMLoad", kOpenFilter, R"(D:\TR5 Demo\Data)"};
};

// The services of a window that nobody sees.
class HiddenWindow : public WindowServices {
public:
    void SetProg(double /*percent*/) override {}
    void SetEvent(const std::string& /*status*/) override {}
    std::string Caption() const override { return {}; }
    void SetCaption(const std::string& /*caption*/) override {}
    bool IsSkyFixOn() const override { return false; }
    void ProcessEvents() override {}
};

}  // namespace velkan

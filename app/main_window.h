#pragma once

#include <functional>
#include <string>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "app/listings.h"
#include "app/main_controls.h"
#include "convert/window_services.h"
#include "level/workspace.h"
#include "settings/folder_settings.h"

namespace velkan {

class Main_Frm final : public QWidget, public WindowServices {
public:
    // Called with the exit status when the program is to end. The window then takes no command.
    using EndHandler = std::function<void(int)>;

    Main_Frm(Workspace& work, Registry& registry, Desktop& desktop, EndHandler onEnd);

    // The interactive start: settings, names, the window and the first file.
    void Form_Load(const std::string& programPath);

    void SetProg(double percent) override;
    void SetEvent(const std::string& status) override;
    std::string Caption() const override { return caption_; }
    void SetCaption(const std::string& caption) override;
    bool IsSkyFixOn() const override;
    void ProcessEvents() override;

private:
    void ConnectControls();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Every handler runs through here: one at a time, and with no exception reaching Qt.
    void RunCommand(const std::function<void()>& command);
    void EndProgram(int status);
    void Form_Unload();
    void ShowCaption();

    void TB_ButtonClick(QAction& button);
    void TB_ButtonMenuClick(const QAction& item);
    void Mnu_Help_About_Click();

    // False when the user cancels.
    bool LoadTR();
    void LoadSoundArchive();
    void LoadPRJ();
    void LoadLevel();
    void ShowTR5Header();
    void ShowSounds();

    void SetMode(ObjectMode mode);
    void ShowObjects();
    void ShowModeCaption();
    const ListedObject* SelectedObject() const;
    void ObjList_Click();
    void ObjName_Change();

    bool HaveLevelOrBeep();
    bool AskForSavePath(const char* filter);
    void SaveWAS();
    void SaveTGA();
    void SndSave_Click();
    void SndSaveAll_Click();

    Workspace& work_;
    Registry& registry_;
    Desktop& desktop_;
    EndHandler onEnd_;
    FolderSettings settings_;

    MainControls ui_;
    FileDialog FMSave{"FMSave", "WAD Objects(*.morsk)|*.morsk",
                      R"(C:\Program Files\Core Design\trle\graphics\wads)"};
    std::string caption_;
    QTimer captionDue_;  // Runs while the title bar is behind caption_.
    ObjectMode mode_ = ObjectMode::kMoveables;
    std::vector<ListedObject> objects_;  // One for each line of the object list.

    bool busy_ = false;
    bool ended_ = false;
    QElapsedTimer sinceRepaint_;
};

}  // namespace velkan

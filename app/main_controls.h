#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

namespace velkan {

// The Tag of a toolbar button, kept as its action's data.
enum class ButtonTag {
    kOpen = 1,
    kSave = 2,
    kMoveableMode = 10,
    kStaticMode = 11,
    kSpriteMode = 12
};

// The Tag of an item in a toolbar button's drop-down.
enum class ItemTag {
    kOpenTR = 1,
    kOpenPRJ = 2,
    kSaveWAS = 11,
    kSaveTGA = 12,
    kSavePRJ = 13,
    kSaveTR = 14
};

// The main window's controls in their places and first states. The window owns them and gives them
// their behaviour.
struct MainControls {
    explicit MainControls(QWidget& window);

    QMenuBar* MenuBar = nullptr;
    QAction* Mnu_File_LoadTR = nullptr;
    QAction* Mnu_File_SaveWAD = nullptr;
    QAction* Mnu_File_SaveTGA = nullptr;
    QAction* Mnu_File_Quit = nullptr;
    QAction* Mnu_Edit_Move = nullptr;
    QAction* Mnu_Edit_Static = nullptr;
    QAction* Mnu_Help_About = nullptr;

    QToolBar* TB = nullptr;
    QAction* TB_Moveable = nullptr;
    QAction* TB_Static = nullptr;
    QList<QAction*> DropDownItems;

    QGroupBox* Frame2 = nullptr;
    QLabel* LevelType = nullptr;
    QComboBox* LaraType = nullptr;
    QComboBox* Weather = nullptr;

    QGroupBox* Frame1 = nullptr;
    QListWidget* ObjList = nullptr;
    QLabel* Kalvor = nullptr;
    QLineEdit* ObjName = nullptr;
    QPushButton* SaveID = nullptr;

    QGroupBox* Frame4 = nullptr;
    QCheckBox* SkyFix = nullptr;

    QGroupBox* SndFrame = nullptr;
    QListWidget* SndLst = nullptr;
    QPushButton* SndSave = nullptr;
    QPushButton* SndSaveAll = nullptr;

    QLabel* NumRooms = nullptr;
    QListWidget* RoomList = nullptr;

    QLabel* Event = nullptr;
    QProgressBar* Prog = nullptr;

private:
    void AddMenus(QWidget& window);
    void AddToolbar(QWidget* client);
    void AddLevelFrame(QWidget* client);
    void AddObjectsFrame(QWidget* client);
    void AddOptionsFrame(QWidget* client);
    void AddSoundsFrame(QWidget* client);
    void AddRoomsFrame(QWidget* client);
};

}  // namespace velkan

/*
 * Creates the menus, toolbar, frames and status controls of the main window and sets their first
 * states. The constructor sizes the window, puts the menu bar at its top and places the rest on a
 * client widget below it. Pointers are kept for the controls that the window later reads, changes
 * or connects; Qt's parent links own the objects. Toolbar buttons and drop-down items carry a tag
 * as action data, by which Main_Frm chooses the command.
 */
#include "app/main_controls.h"

#include <QLayout>
#include <QMenu>
#include <QToolButton>

#include "app/listings.h"
#include "app/pictures.h"
#include "convert/window_services.h"
#include "platform/qt/form.h"

namespace velkan {
namespace {

// This is the area without the menu bar, whose height is added to the window's.
constexpr Twips kClientArea = {0, 0, 7050, 8250};
constexpr int kMenuBarPixels = 21;
constexpr bool kDisabled = false;

QMenu* AddMenu(QMenuBar* bar, const char* name, const char* text) {
    QMenu* menu = bar->addMenu(text);
    menu->setObjectName(name);
    menu->setFont(bar->font());
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const char* text, bool enabled = true) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    item->setEnabled(enabled);
    return item;
}

// The tag is stored as an int and Main_Frm::TB_ButtonClick casts it back to ButtonTag. Items of
// the drop-downs use ItemTag instead, and the two sets of numbers overlap: 1 is kOpen in one and
// kOpenTR in the other.
QAction* AddButton(QToolBar* bar, const char* name, ButtonTag tag, Picture picture,
                   const char* tooltip) {
    QAction* button = bar->addAction(MakeIcon(picture), tooltip);
    button->setObjectName(name);
    button->setData(static_cast<int>(tag));
    return button;
}

QMenu* AddDropDown(QToolBar* bar, QAction* button) {
    auto* menu = new QMenu(bar);
    menu->setFont(bar->font());
    // The toolbar makes a tool button for an action when the action is added, so the action must
    // be on this bar before the call.
    auto* widget = qobject_cast<QToolButton*>(bar->widgetForAction(button));
    widget->setMenu(menu);
    // This mode splits the button: its main part still triggers the button's own action, and only
    // the arrow opens the menu.
    widget->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

// The style would put the caption above the border and leave the controls no room.
QGroupBox* PlaceFrame(QWidget* client, const char* name, Twips place, const char* caption) {
    auto* frame = Place<QGroupBox>(client, name, place);
    frame->setTitle(caption);
    frame->setStyleSheet(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin: 7px 1px 1px 2px }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px }");
    return frame;
}

QComboBox* PlaceChoice(QWidget* frame, const char* name, Twips place, const QStringList& items) {
    auto* choice = Place<QComboBox>(frame, name, place);
    choice->addItems(items);
    // Adding items to an empty combo box selects the first one. With -1 the box stays blank until
    // a level is shown.
    choice->setCurrentIndex(-1);
    return choice;
}

}  // namespace

MainControls::MainControls(QWidget& window) {
    // The client area is moved down by 21 pixels and the window made 21 pixels higher, so a
    // control at 0 on the client lies just below the menu bar.
    const QRect clientArea = ToPixels(kClientArea).translated(0, kMenuBarPixels);
    SetUpForm(window, "Main_Frm", "", clientArea.size() + QSize(0, kMenuBarPixels));
    window.setWindowIcon(MakeIcon(Picture::kProgram));
    AddMenus(window);

    auto* client = new QWidget(&window);
    client->setGeometry(clientArea);
    AddToolbar(client);
    AddLevelFrame(client);
    AddObjectsFrame(client);
    AddOptionsFrame(client);
    AddSoundsFrame(client);
    AddRoomsFrame(client);
    Event = PlaceLabel(client, "Event", {120, 7560, 3015, 255}, kReadyText);
    Prog = Place<QProgressBar>(client, "Prog", {120, 7920, 3015, 255});
    // The bar keeps Qt's default range of 0 to 100, so SetProg can hand it percentages unchanged.
    Prog->setValue(0);
    Prog->setTextVisible(false);
}

void MainControls::AddMenus(QWidget& window) {
    MenuBar = new QMenuBar(&window);
    // A native menu bar may be shown outside the window, on macOS for one, which would leave the
    // strip reserved for it empty.
    MenuBar->setNativeMenuBar(false);
    MenuBar->setFont(window.font());
    // No layout manages the window, so the bar needs its size set here. AddMenus must therefore
    // run after SetUpForm has given the window its width and font.
    MenuBar->setFixedSize(window.width(), kMenuBarPixels);

    QMenu* file = AddMenu(MenuBar, "Mnu_File", "File");
    Mnu_File_LoadTR = AddItem(file, "Mnu_File_LoadTR", "Load TR");
    // A disabled item cannot be triggered, so no pointer to it is kept for connecting.
    AddItem(file, "Mnu_File_LoadPRJ", "Load PRJ", kDisabled);
    file->addSeparator()->setObjectName("Mnu_File_Line1");
    Mnu_File_SaveWAD = AddItem(file, "Mnu_File_SaveWAD", "Save WAD");
    Mnu_File_SaveTGA = AddItem(file, "Mnu_File_SaveTGA", "Save TGA");
    AddItem(file, "Mnu_File_SavePRJ", "Save PRJ", kDisabled);
    AddItem(file, "Mnu_File_SaveTR", "Save TR", kDisabled);
    file->addSeparator()->setObjectName("Mnu_File_Line2");
    Mnu_File_Quit = AddItem(file, "Mnu_File_Quit", "Quit");

    QMenu* edit = AddMenu(MenuBar, "Mnu_Edit", "Edit");
    Mnu_Edit_Move = AddItem(edit, "Mnu_Edit_Move", "Moveable Mode");
    Mnu_Edit_Static = AddItem(edit, "Mnu_Edit_Static", "Static Mesh Mode");
    AddItem(edit, "Mnu_Edit_Sprite", "Sprite Mode", kDisabled);
    // The two mode items are not in an action group, so Qt does not make them exclude each other.
    // Main_Frm::SetMode sets both, together with the matching toolbar buttons.
    Mnu_Edit_Move->setCheckable(true);
    Mnu_Edit_Static->setCheckable(true);
    Mnu_Edit_Move->setChecked(true);

    Mnu_Help_About = AddItem(AddMenu(MenuBar, "Mnu_Help", "Help"), "Mnu_Help_About", "About");
}

void MainControls::AddToolbar(QWidget* client) {
    TB = Place<QToolBar>(client, "TB", {0, 0, 7050, 360});
    TB->setIconSize({16, 16});
    TB->setStyleSheet("QToolBar { border: none; padding: 0; spacing: 1px }");
    TB->layout()->setContentsMargins(2, 0, 2, 0);
    const auto addItem = [this](QMenu* menu, const char* name, ItemTag tag, const char* text,
                                bool enabled = true) {
        // The items are gathered in one list so that the window can connect them in a loop and
        // tell them apart by their tags.
        DropDownItems << AddItem(menu, name, text, enabled);
        DropDownItems.back()->setData(static_cast<int>(tag));
    };

    QMenu* open =
        AddDropDown(TB, AddButton(TB, "TB_Open", ButtonTag::kOpen, Picture::kOpen, "Open"));
    addItem(open, "TB_OpenTR", ItemTag::kOpenTR, "Open TR");
    addItem(open, "TB_OpenPRJ", ItemTag::kOpenPRJ, "Open PRJ", kDisabled);

    QMenu* save =
        AddDropDown(TB, AddButton(TB, "TB_Save", ButtonTag::kSave, Picture::kSave, "Save"));
    addItem(save, "TB_SaveWAS", ItemTag::kSaveWAS, "Save WAS");
    addItem(save, "TB_SaveTGA", ItemTag::kSaveTGA, "Save TGA");
    addItem(save, "TB_SavePRJ", ItemTag::kSavePRJ, "Save PRJ", kDisabled);
    addItem(save, "TB_SaveTR", ItemTag::kSaveTR, "Save TR", kDisabled);

    TB->addSeparator();
    TB_Moveable =
        AddButton(TB, "TB_Moveable", ButtonTag::kMoveableMode, Picture::kMoveable, "Moveable Mode");
    TB_Static =
        AddButton(TB, "TB_Static", ButtonTag::kStaticMode, Picture::kStaticMesh, "Static Mode");
    QAction* sprite =
        AddButton(TB, "TB_Sprite", ButtonTag::kSpriteMode, Picture::kSprite, "Sprite Mode");
    for (QAction* mode : {TB_Moveable, TB_Static, sprite}) mode->setCheckable(true);
    // Must agree with the first state of Mnu_Edit_Move, as both show the same mode.
    TB_Moveable->setChecked(true);
}

void MainControls::AddLevelFrame(QWidget* client) {
    Frame2 = PlaceFrame(client, "Frame2", {0, 360, 6975, 1935}, "Level");
    LevelType = PlaceLabel(Frame2, "LevelType", {120, 360, 3855, 255}, GameName(Game::kNone));
    // The order is that of LaraTypeEntry: level code 3 gives entry 2, "Catsuit Lara". A new item
    // needs its code at the same position there.
    LaraType =
        PlaceChoice(Frame2, "LaraType", {120, 720, 1935, 315},
                    {"Normal Lara", "Young Lara", "Catsuit Lara", "Diving Suit", "Invisible Lara"});
    // The level's WeatherType is used directly as the index: 0 is no weather, 1 rain and 2 snow.
    Weather =
        PlaceChoice(Frame2, "Weather", {120, 1200, 1935, 315}, {"No weather", "Rain", "Snow"});
}

void MainControls::AddObjectsFrame(QWidget* client) {
    Frame1 = PlaceFrame(client, "Frame1", {0, 2280, 3255, 5175}, "Objects");
    ObjList = PlaceList(Frame1, "ObjList", {120, 240, 3015, 3960});
    Kalvor = PlaceLabel(Frame1, "Kalvor", {120, 4320, 1575, 255}, "ID 0");
    ObjName = Place<QLineEdit>(Frame1, "ObjName", {120, 4680, 1575, 375});
    // Stays disabled until an object is selected; Main_Frm::ObjList_Click then enables it.
    ObjName->setEnabled(false);
    ObjName->setToolTip("Change the name of this object");
    SaveID = PlaceButton<QPushButton>(Frame1, "SaveID", {1800, 4680, 1335, 375}, "Write IDs");
    SaveID->setToolTip("Write the object names.");
}

void MainControls::AddOptionsFrame(QWidget* client) {
    Frame4 = PlaceFrame(client, "Frame4", {3360, 2280, 3615, 2415}, "Options");
    // Checked and disabled, so the user can see this choice but not change it.
    auto* sorvel = PlaceButton<QCheckBox>(Frame4, "TR5Sorvel", {120, 360, 3375, 255},
                                          "Make TR5 compatible with Sorvel");
    sorvel->setChecked(true);
    sorvel->setEnabled(false);
    PlaceButton<QCheckBox>(Frame4, "ExpSpr", {120, 720, 3375, 255}, "Export Sprites")
        ->setEnabled(false);
    // Main_Frm::LoadLevel enables this box for TR2 and TR3 levels and disables it for others. Its
    // state is read through IsSkyFixOn.
    SkyFix = PlaceButton<QCheckBox>(Frame4, "SkyFix", {120, 1080, 2895, 255}, "Update Horizon");
    SkyFix->setToolTip(
        "This will update the TR2&3 horizon to make the clouds visible when using it in TR4 "
        "levels");
}

void MainControls::AddSoundsFrame(QWidget* client) {
    SndFrame = PlaceFrame(client, "SndFrame", {3360, 4680, 3615, 3495}, "Sounds");
    SndLst = PlaceList(SndFrame, "SndLst", {120, 240, 3375, 2595});
    SndSave = PlaceButton<QPushButton>(SndFrame, "SndSave", {1560, 3000, 975, 315}, "Save");
    SndSaveAll =
        PlaceButton<QPushButton>(SndFrame, "SndSaveAll", {2640, 3000, 855, 315}, "Save All");
}

// This frame lies beyond the window's right edge, so the focus must not get lost in it.
void MainControls::AddRoomsFrame(QWidget* client) {
    QGroupBox* frame = PlaceFrame(client, "Frame3", {7080, 2280, 3615, 2295}, "Rooms");
    NumRooms = PlaceLabel(frame, "NumRooms", {120, 240, 2295, 255}, "0 Rooms");
    RoomList = PlaceList(frame, "RoomList", {120, 480, 3255, 1620});
    RoomList->setFocusPolicy(Qt::NoFocus);
    // The rows are single lines of one height, so the list need not measure them one by one.
    RoomList->setUniformItemSizes(true);
}

}  // namespace velkan

/*
 * Runs the main window: it opens levels, projects and sound archives, lists their contents, edits
 * object names and starts the exports. Signals from the controls pass through RunCommand, which
 * lets one command run at a time and turns exceptions into messages. The window also serves the
 * converters, which get it as an argument and report progress and status through it. During a long
 * save ProcessEvents keeps it painted while an InputBlock holds back input. The rows of the object
 * list and objects_ must stay in step, since a row number is used as the index.
 */
#include "app/main_window.h"

#include <cstdlib>

#include <QApplication>
#include <QCloseEvent>

#include "app/about_box.h"
#include "app/sound_export.h"
#include "app/start_up.h"
#include "convert/atlas.h"
#include "convert/object_set.h"
#include "level/run_log.h"
#include "level/version.h"
#include "platform/files.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"

namespace velkan {
namespace {

constexpr int kRepaintMilliseconds = 40;
constexpr const char* kWaveFilter = "wav files(*.wav)|*.wav";

// While it lives the window still repaints, but none of its controls takes input.
class InputBlock final : public QObject {
public:
    // Installed on the application, the filter sees events before the widgets do. QObject's
    // destructor removes it, so the block ends with the scope.
    explicit InputBlock(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        // Qt does not count input-method and drop events as input events, yet both can change a
        // control, so they are tested separately.
        const bool isInput = event->isInputEvent() || event->type() == QEvent::InputMethod ||
                             event->type() == QEvent::Drop;
        // Only widgets of this window are blocked. A message box is a window of its own and can
        // still be answered during a save.
        return isInput && widget != nullptr && widget->window() == &window_;
    }

    const QWidget& window_;
};

template <class Table, class Text>
void FillList(QListWidget& list, const Table& table, Text textOf) {
    // The texts are collected before the list is cleared, then added in a single call.
    QStringList lines;
    for (const auto& entry : table) lines << ToQt(textOf(entry));
    list.clear();
    list.addItems(lines);
}

}  // namespace

// Start and end

Main_Frm::Main_Frm(Workspace& work, Registry& registry, Desktop& desktop, EndHandler onEnd)
    : work_(work), registry_(registry), desktop_(desktop), onEnd_(std::move(onEnd)), ui_(*this) {
    caption_ = MakeVersionText();
    ShowCaption();
    connect(&captionDue_, &QTimer::timeout, this, &Main_Frm::ShowCaption);
    ConnectControls();
}

void Main_Frm::ConnectControls() {
    const auto on = [this](auto* control, auto signal, auto command) {
        // The lambda takes no arguments, so whatever the signal carries, such as a checked state,
        // is dropped.
        connect(control, signal, this, [this, command] { RunCommand(command); });
    };
    const auto onTrigger = [&on](QAction* action, auto command) {
        on(action, &QAction::triggered, command);
    };
    onTrigger(ui_.Mnu_File_LoadTR, [this] { LoadTR(); });
    onTrigger(ui_.Mnu_File_SaveWAD, [this] { SaveWAS(); });
    onTrigger(ui_.Mnu_File_SaveTGA, [this] { SaveTGA(); });
    onTrigger(ui_.Mnu_File_Quit, [this] { EndProgram(EXIT_SUCCESS); });
    onTrigger(ui_.Mnu_Edit_Move, [this] { SetMode(ObjectMode::kMoveables); });
    onTrigger(ui_.Mnu_Edit_Static, [this] { SetMode(ObjectMode::kStaticMeshes); });
    onTrigger(ui_.Mnu_Help_About, [this] { Mnu_Help_About_Click(); });
    for (QAction* button : ui_.TB->actions()) {
        onTrigger(button, [this, button] { TB_ButtonClick(*button); });
    }
    for (QAction* item : ui_.DropDownItems) {
        onTrigger(item, [this, item] { TB_ButtonMenuClick(*item); });
    }
    on(ui_.ObjList, &QListWidget::itemSelectionChanged, [this] { ObjList_Click(); });
    on(ui_.ObjName, &QLineEdit::textChanged, [this] { ObjName_Change(); });
    on(ui_.SaveID, &QPushButton::clicked, [this] { work_.Names.SaveKalvors(); });
    on(ui_.SndSave, &QPushButton::clicked, [this] { SndSave_Click(); });
    on(ui_.SndSaveAll, &QPushButton::clicked, [this] { SndSaveAll_Click(); });
    ui_.ObjName->installEventFilter(this);
}

void Main_Frm::Form_Load(const std::string& programPath) {
    // The whole start is one command, so clicks made while the first file loads are ignored.
    RunCommand([&] {
        settings_ = PrepareInteractive(programPath, work_, registry_);
        ShowAndWait(*this);
        // False means that the open dialog was cancelled. At start this ends the program, as there
        // is nothing to show.
        if (!LoadTR()) {
            EndProgram(EXIT_SUCCESS);
            return;
        }
        settings_.LevelFolder = FolderOf(FMLoad.FileName);
        SaveSettings(registry_, settings_);
    });
}

void Main_Frm::Form_Unload() {
    work_.Names.SaveKalvors();
    CloseLog();
    EndProgram(EXIT_SUCCESS);
}

void Main_Frm::closeEvent(QCloseEvent* event) {
    // While the About box is open the window is disabled and does not close. During another
    // command RunCommand returns at once, ended_ is still false and the close is refused. The
    // window closes only once EndProgram has run.
    if (isEnabled()) RunCommand([this] { Form_Unload(); });
    event->setAccepted(ended_);
}

void Main_Frm::RunCommand(const std::function<void()>& command) {
    // Commands do not nest. Signals that a running command causes by changing controls end here:
    // when ObjList_Click sets the text of ObjName, for example, ObjName_Change does not run.
    if (busy_ || ended_) return;
    busy_ = true;
    // With the timer invalid, the first ProcessEvents of a command handles events at once instead
    // of waiting for the interval.
    sinceRepaint_.invalidate();
    try {
        command();
    } catch (const FatalError& error) {
        // A FatalError ends the program with a failure status. After the other exceptions caught
        // below the window stays in use.
        desktop_.Show(error.message);
        EndProgram(EXIT_FAILURE);
    } catch (const std::exception& error) {
        desktop_.Show({error.what(), kErrorCaption});
    }
    // A title still waiting is set now rather than at the next timer event.
    if (captionDue_.isActive()) ShowCaption();
    busy_ = false;
}

void Main_Frm::EndProgram(int status) {
    // Set before the handler is called, so that no further command starts and closeEvent accepts
    // the close.
    ended_ = true;
    onEnd_(status);
}

// Toolbar and About box

void Main_Frm::TB_ButtonClick(QAction& button) {
    // A check button has changed its state already. That of the current mode is pressed again.
    const auto choose = [&](ObjectMode mode) {
        // Clicking the button of the current mode has just unchecked it, so it is checked again.
        // The list is rebuilt only when the mode really changes.
        button.setChecked(true);
        if (mode != mode_) SetMode(mode);
    };
    switch (static_cast<ButtonTag>(button.data().toInt())) {
        case ButtonTag::kOpen:
            LoadTR();
            break;
        case ButtonTag::kSave:
            SaveWAS();
            break;
        case ButtonTag::kMoveableMode:
            choose(ObjectMode::kMoveables);
            break;
        case ButtonTag::kStaticMode:
            choose(ObjectMode::kStaticMeshes);
            break;
        case ButtonTag::kSpriteMode:
            // Undoes the check that the click made, since this mode is never entered.
            button.setChecked(false);
            desktop_.Show({"Sorry, no sprite support yet"});
            break;
    }
}

void Main_Frm::TB_ButtonMenuClick(const QAction& item) {
    const auto tag = static_cast<ItemTag>(item.data().toInt());
    if (tag == ItemTag::kOpenTR) LoadTR();
    if (tag == ItemTag::kSaveWAS) SaveWAS();
    if (tag == ItemTag::kSaveTGA) SaveTGA();
}

void Main_Frm::Mnu_Help_About_Click() {
    // The box is shown without waiting, so this command ends while it is still open. Disabling the
    // window keeps the user out of it until the finished signal enables it again.
    setEnabled(false);
    auto* about = new About_Frm(this, desktop_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setEnabled(true);  // It would be disabled with its owner.
    connect(about, &QDialog::finished, this, [this] { setEnabled(true); });
    about->show();
}

// Opening

bool Main_Frm::LoadTR() {
    FMLoad.InitDir = SettingPath(settings_.LevelFolder);
    if (!desktop_.ShowOpen(FMLoad)) return false;

    const std::string title = LowerCase(GetTitle(FMLoad.FileName));
    // The name is in lower case here, so MAIN.SFX is recognised too. A failed read of the archive
    // is reported and still returns true, because false is kept for a cancelled dialog.
    if (title == "main.sfx") {
        LoadSoundArchive();
        return true;
    }
    // Loading a sound archive disables these frames, so they are enabled again for a level or
    // project.
    for (QGroupBox* frame : {ui_.Frame1, ui_.Frame2, ui_.Frame4}) frame->setEnabled(true);
    if (title.ends_with("prj")) {
        LoadPRJ();
    } else {
        LoadLevel();
    }
    return true;
}

void Main_Frm::LoadSoundArchive() {
    try {
        work_.LoadSoundArchive(FMLoad.FileName, desktop_);
    } catch (const FileError& error) {
        desktop_.Show({std::string("ReadMainSFX -> Error reading ") + error.what()});
        // Leaves the frames and the sound list as they were before the attempt.
        return;
    }
    for (QGroupBox* frame : {ui_.Frame1, ui_.Frame2, ui_.Frame4}) frame->setEnabled(false);
    ShowSounds();
}

void Main_Frm::LoadPRJ() {
    work_.LoadProject(FMLoad.FileName, desktop_);
    ui_.NumRooms->setText(ToQt(SignedNumber(work_.Project.NumRoomSlots()) + " Rooms"));
    FillList(*ui_.RoomList, ListRooms(work_.Project), std::identity());
}

void Main_Frm::LoadLevel() {
    WriteLog("Loading level");
    // For a game without a name the label keeps its earlier text.
    if (const char* name = GameName(work_.LoadLevel(FMLoad.FileName, desktop_))) {
        ui_.LevelType->setText(name);
    }
    ShowTR5Header();
    ui_.SkyFix->setEnabled(work_.TRVersion == Game::kTR2 || work_.TRVersion == Game::kTR3);
    WriteLog("Listing objects");
    ShowObjects();
    ShowModeCaption();
    WriteLog("Listing sounds");
    ShowSounds();
}

// The earlier games have no such fields, so their levels show the first entries.
void Main_Frm::ShowTR5Header() {
    const TRLevel& lvl = work_.Level;
    // A code without an entry leaves the current choice as it is.
    if (const auto entry = LaraTypeEntry(lvl.LaraTypeCode)) ui_.LaraType->setCurrentIndex(*entry);
    ui_.Weather->setCurrentIndex(lvl.WeatherType);  // None, when there is no such entry.
    ui_.LaraType->setEnabled(lvl.Version == Game::kTR5);
    ui_.Weather->setEnabled(lvl.Version == Game::kTR5);
}

void Main_Frm::ShowSounds() {
    FillList(*ui_.SndLst, ListSounds(work_), std::mem_fn(&ListedSound::line));
    // The sounds can be saved only when a level or archive is loaded and its game does not take
    // its samples from a separate archive.
    ui_.SndFrame->setEnabled(work_.TRVersion != Game::kNone && !UsesSoundArchive(work_.TRVersion));
}

// The object list

void Main_Frm::SetMode(ObjectMode mode) {
    // Set first, because ShowObjects and ShowModeCaption read it. The setChecked calls below do
    // not emit triggered, so they do not start this command again.
    mode_ = mode;
    const bool moveables = mode == ObjectMode::kMoveables;
    ui_.Mnu_Edit_Move->setChecked(moveables);
    ui_.TB_Moveable->setChecked(moveables);
    ui_.Mnu_Edit_Static->setChecked(!moveables);
    ui_.TB_Static->setChecked(!moveables);
    ShowObjects();
    ShowModeCaption();
}

void Main_Frm::ShowObjects() {
    // objects_ is replaced together with the rows, so that row n always shows objects_[n].
    objects_ = ListObjects(work_, mode_);
    FillList(*ui_.ObjList, objects_,
             [](const ListedObject& object) { return NameOrEmpty(object.name); });
}

void Main_Frm::ShowModeCaption() {
    SetCaption(MakeVersionText() + " - [" + FMLoad.FileName + "] - " +
               (mode_ == ObjectMode::kMoveables ? "Moveables" : "Static Meshes"));
}

const ListedObject* Main_Frm::SelectedObject() const {
    const int row = SelectedRow(*ui_.ObjList);
    // Null when the row is not in the table, so callers must test the result.
    return InTable(objects_, row) ? &objects_[row] : nullptr;
}

void Main_Frm::ObjList_Click() {
    const ListedObject* object = SelectedObject();
    if (object == nullptr) return;
    ui_.ObjName->setEnabled(true);
    // An object outside the catalogue has no name to change. It shows an empty text that can be
    // selected but not edited.
    ui_.ObjName->setReadOnly(object->name == nullptr);
    ui_.ObjName->setText(ToQt(NameOrEmpty(object->name)));
    ui_.ObjName->setCursorPosition(0);
    ui_.Kalvor->setText(ToQt("ID" + SignedNumber(object->id)));
}

void Main_Frm::ObjName_Change() {
    // The new text is written through the pointer straight into the catalogue, and the row is
    // updated to match. It reaches the disk only with SaveKalvors.
    const ListedObject* object = SelectedObject();
    if (object == nullptr || object->name == nullptr) return;
    *object->name = FromQt(ui_.ObjName->text());
    ui_.ObjList->item(SelectedRow(*ui_.ObjList))->setText(ui_.ObjName->text());
}

// A click on the name selects all of it.
bool Main_Frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_.ObjName && event->type() == QEvent::MouseButtonRelease) {
        ui_.ObjName->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

// Saving

bool Main_Frm::HaveLevelOrBeep() {
    if (!work_.IsTRLevel) desktop_.Beep();
    return work_.IsTRLevel;
}

bool Main_Frm::AskForSavePath(const char* filter) {
    FMSave.Filter = filter;
    // Cleared so that the name from an earlier save, perhaps of another file type, is not offered
    // again.
    FMSave.FileName.clear();
    return desktop_.ShowSave(FMSave);
}

void Main_Frm::SaveWAS() {
    if (!HaveLevelOrBeep()) return;
    FMSave.InitDir = SettingPath(settings_.DestWADFolder);
    if (!AskForSavePath("WAS files (*.was)|*.was")) return;
    // busy_ already refuses new commands, but without this block a check box or text could still
    // change in the middle of the save. It begins after the file dialog has closed.
    const InputBlock block(*this);
    WriteWAD(FMSave.FileName, work_, *this, desktop_);
    // The save may have renumbered the static meshes or dropped some.
    if (ListObjects(work_, mode_) != objects_) ShowObjects();
}

void Main_Frm::SaveTGA() {
    if (!HaveLevelOrBeep() || !AskForSavePath("TGA files(*.tga)|*.tga")) return;
    const InputBlock block(*this);
    WriteTGA(FMSave.FileName, work_, *this, desktop_);
}

void Main_Frm::SndSave_Click() {
    if (!AskForSavePath(kWaveFilter)) return;
    const std::vector<ListedSound> sounds = ListSounds(work_);
    const int row = SelectedRow(*ui_.SndLst);
    // The row is checked against a freshly built list, so nothing is written when no sound is
    // selected.
    if (InTable(sounds, row)) SaveSound(*sounds[row].sample, FMSave.FileName, desktop_);
}

void Main_Frm::SndSaveAll_Click() {
    if (AskForSavePath(kWaveFilter)) SaveAllSounds(work_, FMSave.FileName, desktop_);
}

// The converters' services

void Main_Frm::SetProg(double percent) {
    // Left to itself the bar paints at once on every change; this way ProcessEvents decides.
    ui_.Prog->setUpdatesEnabled(false);
    // Rounded to a whole percent: 49.6 shows as 50.
    ui_.Prog->setValue(qRound(percent));
    ui_.Prog->setUpdatesEnabled(true);
}

void Main_Frm::SetEvent(const std::string& status) { ui_.Event->setText(ToQt(status)); }

// Each new title is a request to the window system, so it waits for the next events or for the end
// of the command.
void Main_Frm::SetCaption(const std::string& caption) {
    caption_ = caption;
    // Several captions set in one command give one title change, with the last text. The zero
    // timeout fires as soon as events are handled.
    if (!captionDue_.isActive()) captionDue_.start(0);
}

void Main_Frm::ShowCaption() {
    captionDue_.stop();
    setWindowTitle(ToQt(caption_).replace("[*]", "[*][*]"));  // A single one is Qt's placeholder.
}

bool Main_Frm::IsSkyFixOn() const { return ui_.SkyFix->isChecked(); }

void Main_Frm::ProcessEvents() {
    // Converters may call this very often, but events are handled only after more than 40
    // milliseconds have passed. If handling takes no time, calls at 0, 10, 30 and 50 milliseconds
    // act at 0 and 50.
    if (sinceRepaint_.isValid() && !sinceRepaint_.hasExpired(kRepaintMilliseconds)) return;
    QApplication::processEvents();
    // Restarted after the events, so that slow painting does not use up the next interval.
    sinceRepaint_.start();
}

}  // namespace velkan

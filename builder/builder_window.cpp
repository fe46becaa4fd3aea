/*
 * Shows one game's objects beside the TR4 objects and lets the user edit the name and the
 * conversion target of the selected one. Form_Load fills list_ and both lists; after that the
 * selected row of Lst and CurMode together pick the table entry that the handlers read or change.
 * Lst_Click copies an entry into the controls, and the other three handlers copy a control back
 * into the entry. Code that fills controls blocks their signals, or showing a value would count as
 * an edit.
 */
#include "builder/builder_window.h"

#include <QPushButton>
#include <QRadioButton>

#include "builder/builder_settings.h"
#include "platform/qt/form.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"

namespace velkan {

Form1::Form1(std::string programFolder, Dialogs& dialogs)
    : programFolder_(std::move(programFolder)), dialogs_(dialogs) {
    SetUpForm(*this, "Form1", "Pirrel Builder", ToPixels({0, 0, 7050, 9405}).size());
    AddGameButton("TR1_Mode", "TR1", 120, 1);
    AddGameButton("TR2_Mode", "TR2", 480, 2);
    AddGameButton("TR3_Mode", "TR3", 840, 3);
    AddGameButton("TR5_Mode", "TR5", 1200, 5);
    SorvelName = PlaceLabel(this, "SorvelName", {120, 1560, 2295, 615}, "-");
    SorvelName->setWordWrap(true);

    Lst = PlaceList(this, "Lst", {2400, 0, 4575, 4545});
    IDNum = PlaceLabel(this, "IDNum", {2400, 4680, 1215, 375}, "Name:");
    IDNum->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    KalvorTxt = Place<QLineEdit>(this, "KalvorTxt", {4200, 4680, 2775, 375});
    ID_CanConv =
        PlaceButton<QCheckBox>(this, "ID_CanConv", {2400, 5280, 1575, 255}, "Can convert to:");
    TR4Lst = PlaceList(this, "TR4Lst", {2400, 5520, 4575, 3765});

    PlaceButton<QPushButton>(this, "SaveTXT", {0, 7800, 1935, 375}, "SaveTXT")->setEnabled(false);
    PlaceButton<QPushButton>(this, "BuildH", {0, 8400, 1935, 375}, "Build Objects.h")
        ->setEnabled(false);
    auto* output = PlaceButton<QPushButton>(this, "Output", {0, 9000, 1935, 375}, "Output DATA");

    // A click on the row that is selected already counts too.
    connect(Lst, &QListWidget::itemSelectionChanged, this, &Form1::Lst_Click);
    connect(Lst, &QListWidget::itemClicked, this, &Form1::Lst_Click);
    connect(TR4Lst, &QListWidget::itemSelectionChanged, this, &Form1::TR4Lst_Click);
    connect(TR4Lst, &QListWidget::itemClicked, this, &Form1::TR4Lst_Click);
    connect(KalvorTxt, &QLineEdit::textChanged, this, &Form1::KalvorTxt_Change);
    connect(ID_CanConv, &QCheckBox::toggled, this, &Form1::ID_CanConv_Click);
    // The lambda reads list_ at the time of the click, so it saves the edits made up to then.
    connect(output, &QPushButton::clicked, this,
            [this] { SaveList(list_, programFolder_, dialogs_); });
}

bool Form1::Form_Load(Registry& registry) {
    ReadBuilderSettings(registry, programFolder_);
    std::optional<ObjectList> list = LoadList(programFolder_, dialogs_);
    // LoadList has already told the user why. Going on with empty tables would let "Output DATA"
    // overwrite the damaged file.
    if (!list) return false;
    list_ = std::move(*list);
    // At the start the lists show as many rows as the file held, so they are empty when there was
    // no file. A click on a game button shows the full table instead, such as 401 rows for TR3.
    ShowNames(*TR4Lst, kTargetGame, list_.ObjectsRead[kTargetGame]);
    ShowNames(*Lst, kTR3Game, list_.ObjectsRead[kTR3Game]);
    return true;
}

void Form1::AddGameButton(const char* name, const char* text, int top, int game) {
    auto* button = PlaceButton<QRadioButton>(this, name, {120, top, 2175, 255}, text);
    button->setChecked(game == CurMode);
    // The signal is clicked, not toggled, so the setChecked call above does not run this.
    connect(button, &QRadioButton::clicked, this, [this, game] {
        ShowNames(*Lst, game, game == kTR3Game ? kTR3Rows : kWrittenObjects[game]);
        // Refilling Lst leaves no row selected, so the editing handlers do nothing until the user
        // picks a row of the new game. The name and target of the earlier row stay in view until
        // then.
        CurMode = game;
    });
}

void Form1::ShowNames(QListWidget& list, int game, size_t rows) {
    // Without the blocker, clearing a list with a selected row could call its click handler
    // halfway through the refill.
    const QSignalBlocker quiet(list);
    list.clear();
    for (size_t row = 0; row < rows; ++row) list.addItem(ToQt(list_.MoveableNames[game][row]));
}

// A click on a new row raises both connected signals, so this can run twice for one click. That
// does no harm, as it only copies from the tables to the controls.
void Form1::Lst_Click() {
    const int row = SelectedRow(*Lst);
    if (row < 0) return;
    // Showing a row is no edit, even where a control cannot show its value exactly.
    const QSignalBlocker quietText(KalvorTxt);
    const QSignalBlocker quietCheck(ID_CanConv);
    const QSignalBlocker quietList(TR4Lst);

    // The same row number is looked up in the TR4 table, to show which object has this ID there.
    // The tables of all games have kObjectRows rows, so a row of Lst fits.
    SorvelName->setText("Sorvel name: " + ToQt(list_.MoveableNames[kTargetGame][row]));
    SorvelName->setFont(font());
    FitText(*SorvelName);
    KalvorTxt->setText(ToQt(list_.MoveableNames[CurMode][row]));
    KalvorTxt->selectAll();
    KalvorTxt->setFocus();
    IDNum->setText(ToQt(SignedNumber(row) + " - Name:"));

    const int32_t convertTo = list_.MoveableConv[CurMode][row];
    ID_CanConv->setChecked(convertTo != kNoConversion);
    // The old target is cleared first. For kNoConversion, which is -1 and so no row, nothing is
    // left selected.
    TR4Lst->clearSelection();
    TR4Lst->setCurrentRow(convertTo, QItemSelectionModel::ClearAndSelect);
}

void Form1::KalvorTxt_Change() {
    const int row = SelectedRow(*Lst);
    if (row < 0) return;
    // The list shows the name as the file will hold it.
    const std::string name = FromAnsi(ToAnsi(FromQt(KalvorTxt->text())));
    list_.MoveableNames[CurMode][row] = name;
    Lst->item(row)->setText(ToQt(name));
}

void Form1::ID_CanConv_Click() {
    const int row = SelectedRow(*Lst);
    if (row < 0) return;
    int32_t& convertTo = list_.MoveableConv[CurMode][row];
    if (!ID_CanConv->isChecked()) {
        convertTo = kNoConversion;
    } else if (convertTo == kNoConversion) {
        // Ticking the box gives a row without a target TR4 object 0 until another is clicked. A
        // row that already has a target, say 12, keeps it.
        convertTo = 0;
    }
}

void Form1::TR4Lst_Click() {
    const int row = SelectedRow(*Lst);
    const int target = SelectedRow(*TR4Lst);
    // Both lists need a selection: the one gives the entry to change, the other its new value.
    if (row >= 0 && target >= 0) list_.MoveableConv[CurMode][row] = target;
}

}  // namespace velkan

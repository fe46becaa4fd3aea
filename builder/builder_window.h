#pragma once

#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "builder/list_files.h"
#include "settings/registry.h"

namespace velkan {

// Kalvor's window. Edits change the tables in memory; only "Output DATA" writes them.
class Form1 final : public QWidget {
public:
    Form1(std::string programFolder, Dialogs& dialogs);

    // False, after a message, when the list is damaged; the program must then end.
    bool Form_Load(Registry& registry);

private:
    void AddGameButton(const char* name, const char* text, int top, int game);
    void ShowNames(QListWidget& list, int game, size_t rows);

    void Lst_Click();
    void KalvorTxt_Change();
    void ID_CanConv_Click();
    void TR4Lst_Click();

    std::string programFolder_;
    Dialogs& dialogs_;
    ObjectList list_{kWrittenStaticNames};
    int CurMode = kTR3Game;  // The game whose objects are listed.

    QLabel* SorvelName = nullptr;
    QListWidget* Lst = nullptr;
    QLabel* IDNum = nullptr;
    QLineEdit* KalvorTxt = nullptr;
    QCheckBox* ID_CanConv = nullptr;
    QListWidget* TR4Lst = nullptr;
};

}  // namespace velkan

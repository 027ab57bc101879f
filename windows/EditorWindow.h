#pragma once
#include "GameState.h"
#include "GameWindow.h"
#include "TableTuner.h"
#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollBar;

// The event editor ("Form7"): one event of the table per page.
class EditorWindow : public GameWindow {
    Q_OBJECT
public:
    // Opens on the game's table as the title left it: the descriptions of
    // the last table read, every price no change. Its file dialogs start in
    // dialogFolder.
    EditorWindow(const EventTable &table, const std::array<QString, kAssets> &assetName, double timerScale, const QString &dialogFolder);
    void load() override;

    // The event shown (0 to 36).
    int page() const { return page_; }
    // The table being edited, as committed page by page.
    const EventTable &document() const { return document_; }

    // A tuning's proposal written into the table as one change, on the page
    // of its first square, as if typed. False, and nothing changed, when a
    // cell no longer holds the price the edit was made from.
    bool applyEdits(const std::vector<PriceEdit> &edits);
    // Puts the table back as it was before the last change (a proposal
    // applied, or the typing in one field), on that change's page; Ctrl+Z.
    // False when there is none.
    bool undo();
    bool canUndo() const;

public slots:
    // Turns to an event's page, as the slider does.
    void showEventPage(int event);

signals:
    // A table was loaded: the editor opens afresh on it.
    void tableLoaded(const EventTable &table);
    // A file dialog was left in folder: the next one starts there.
    void dialogFolderChanged(const QString &folder);
    // The author left the editor (document() holds the table as edited).
    void left();
    // The balance lab, on the table as it stands, unsaved edits included.
    // asItWas: the table as last loaded or saved, which an edit is measured against.
    void balanceLabRequested(const EventTable &table, const EventTable &asItWas);
    // The author changed a field, or saved: the table as it stands now, unsaved
    // edits included, and as last loaded or saved.
    void tableEdited(const EventTable &table, const EventTable &asItWas);

private:
    void showPage();
    void keepPage() { keepPage(document_); }
    // The page shown, as it would be committed into table.
    void keepPage(EventTable &table) const;
    EventTable shownTable() const;
    void tellEdited();
    // The author changed a field: the first change in it since another
    // field, a page turned or an undo opens a change of its own.
    void noteTyped(int field);
    void onPageChanged();
    void onNoChangeToggled(int asset);
    void onSave();
    void onLoad();
    QString chooseTableFile(const QString &filter, bool save);
    void onLeave();
    // Saves the table through the save dialog; false when cancelled or failed.
    bool saveTable();
    // True when the author may go on: nothing unsaved, saved, or thrown away.
    bool settleUnsavedEdits();
    void closeEvent(QCloseEvent *e) override;

    EventTable document_;
    const std::array<QString, kAssets> assetName_;
    QString dialogFolder_;
    int page_ = 0;
    // True while a page is being shown: its fields change, the table does not.
    bool showingPage_ = false;
    // The table as last loaded or saved, to tell unsaved edits.
    EventTable kept_;
    // What Ctrl+Z puts back: the table before each change, and the page it was made on.
    struct Change {
        EventTable table;
        int page;
    };
    std::vector<Change> undoable_;
    // The table as shown before the field now typed in changed it.
    EventTable shownBefore_;
    int typingIn_ = -1;

    QMenuBar *menu;
    QWidget *client;
    QScrollBar *pageSlider;
    QLabel *pageLabel;
    QLabel *descriptionLabel;
    QPlainTextEdit *descriptionBox;
    std::array<QFrame *, kAssets> assetPanels;
    std::array<QLabel *, kAssets> assetLabels;
    std::array<QCheckBox *, kAssets> noChangeBoxes;
    std::array<QLineEdit *, kAssets> priceBoxes;
    QMenu *fileMenu;
    QAction *saveAction;
    QAction *loadAction;
    QAction *leaveAction;
    QMenu *checkMenu;
    QAction *labAction;
    QAction *undoAction;
};

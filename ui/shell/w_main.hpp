#pragma once
// The main window of the full interface: 640 x 430 under its menu bar, not resizable. It shows one
// content at a time by content number: a tab content through the tab host, or one of the four full
// panes (client programming, welcome, about, state memo) in place of the tab host. It owns the
// content switch with its leave checks, the map from content numbers to panes, the update broadcast,
// the toggles of the self-training window and of the context help, the minimise and restore of its
// secondary windows, the quit asked by its close box, the enabling of its menus and the files dropped
// on it. One instance at a time (courante()).

#include "ui/shell/cp_onglets.hpp"
#include "ui/shell/page.hpp"

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <optional>

class QMimeData;

namespace veldarix::shell {

// The left and top of the main window, from the widths of the self-training window (wf), of the main
// window (wm) and of the output window (ws) side by side with 10 pixels around each, in the available
// area of the primary screen; the left and top of its frame. No top when the three fit side by side: the
// window opens at the top of the available area.
struct placement {
    int left;
    std::optional<int> top;
};
placement position_w_main(int wf, int wm, int ws, const QRect& zone_disponible);

class w_main : public QMainWindow {
    Q_OBJECT
  public:
    // Which panes the window is built with: all five, or the about pane alone, for the start-up's
    // splash to come on screen sooner (construit_volets builds the others).
    enum class volets { tous, apropos_seul };
    // Creates the window hidden, places it and builds its panes; the about pane (content 14) shows.
    explicit w_main(volets construits = volets::tous);
    ~w_main() override;

    // The window in place, or null.
    static w_main* courante();

    // Shows a content unless leaving the current one is refused; mode tells the self-training window
    // what to do afterwards (0 nothing, 1 select the topic of the content shown, 2 refresh only).
    void montrer(std::int64_t contenu, std::int64_t mode);
    // Builds, hidden, the panes not built yet: the tab host's and the three others. Asking for a pane
    // builds them too.
    void construit_volets();
    // The pane of a content number, or null (with a developer trace) for another number.
    classe_page* page(std::int64_t contenu) const;
    classe_page* page_courante() const { return page(contenu_courant); }
    template <class T> T* page_de(std::int64_t contenu) const { return dynamic_cast<T*>(page(contenu)); }

    // The update broadcast: panes and windows call it after they changed shared state.
    void maj_depuis(mot_maj mot);
    // The window's section "main" (symbology number, last tab content), then the welcome pane's and
    // the tab host's settings.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction);

    void maj_formation(const QString& mot);
    void maj_aide_contextuelle();
    void gere_menu_aide_contextuelle();
    void gere_menu_documentation();
    void gere_menu_formation();
    void restore_depuis_minimisee();
    void restore_w_secondaires();
    // The file of a drag that the window accepts for the content shown, or an empty text.
    QString fi_dropable(const QMimeData* donnees) const;

    // The close box quits the application; during the quit, the window may close.
    void autorise_fermeture() { quitte_ = true; }

    cp_onglets* p_onglets = nullptr;
    classe_page* p_serveur_programmer = nullptr;
    classe_page* p_accueil = nullptr;
    classe_page* p_formation_memo = nullptr;
    classe_page* p_apropos = nullptr;
    bool minimisee = false;
    std::int64_t contenu_courant = 0;
    std::int64_t contenu_onglet_precedent = 0;
    std::int64_t memo_numero_veldarix = 0;
    bool prepositionnee = false;
    // Every menu of the bar is enabled with it (the manual font pane clears it while it works).
    bool barre_menus_active = true;
    bool drag_en_cours = false;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The keys that reach the window itself, no control having the keyboard, go to the pane shown: its
    // default and cancel buttons take Return and Escape there as from its controls.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // A pane of the window, opened, at its place in the window's area.
    classe_page* cree_volet(std::int64_t contenu);
    void place();
    void AddMenuHandlers();
    void Event_EnableMenuItems();
    void Event_Minimize();
    // After a content switch the keyboard stays only on a control now shown that had it before (a pane
    // may give it to one of its controls before it shows); elsewhere in the panes the window takes it.
    void reprend_clavier(const QWidget* avant);
    bool quitte_ = false;
    bool transmet_touche_ = false;
    QWidget* zone_ = nullptr; // the area below the menu bar, where the panes are
};

} // namespace veldarix::shell

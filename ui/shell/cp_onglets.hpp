#pragma once
// The tab host: the ten tab panes (contents 0 to 8 and 11), each in a page of a stacked widget,
// shown behind closable tabs of the drawn strip kept in ascending content order; the menu of all
// tabs under the strip's arrow; and the forwarding of the update words and of the settings to the
// panes. It asks the main window to switch content when the user picks or closes a tab.

#include "foundation/mots_protocole.hpp"
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QMap>
#include <QStackedWidget>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace veldarix::shell {

class classe_page;

class cp_onglets : public QWidget {
    Q_OBJECT
  public:
    explicit cp_onglets(QWidget* parent = nullptr);

    // Creates the ten panes (the registered ones, or their stand-ins) and opens them. No tab opens
    // here: the first update broadcast opens the tab set.
    void Event_Open();

    // Opens the tab of a tab content unless it is open, selects it, lets the pane refresh itself and
    // shows its page. Another content number does nothing.
    void montrer(std::int64_t contenu);
    // A close box on every tab, none when only one tab is open (the last tab cannot be closed).
    void maj_cases_fermetures();

    classe_page* page(std::int64_t contenu) const { return panes_.value(contenu, nullptr); }

    CustomTabPanelTabs* bt_onglets() const { return bt_onglets_; }
    QStackedWidget* pp_onglets() const { return pp_onglets_; }
    const std::vector<std::int64_t>& tableau_contenus_courants() const { return tableau_contenus_courants_; }
    const QStringList& tableau_titres_courants() const { return tableau_titres_courants_; }
    // The tab set read from the preferences; empty when none was read.
    std::vector<std::int64_t> tableau_contenus_session_precedante;

    // The handlers of the strip's signals.
    void bt_onglets_TabChanged(std::int64_t position);
    void bt_onglets_TabRemoved(std::int64_t position);
    bool bt_onglets_CancelRemoveTab(std::int64_t position);
    void bt_onglets_MenuCustomTabVeldarix(std::int64_t x, std::int64_t y);

    // Opens the tab set: the saved one, or 0, 1 and 2 when none was saved (tabs already open stay).
    void restaure_onglets();

    // The update broadcast: the word goes to the tab panes it concerns, in a fixed order (see
    // destinataires); "init" and "pref" then open the tab set.
    void maj_depuis(mot_maj mot);
    // The tab set in the preferences file (section "onglets", key "contenu"), then the same pass on
    // the panes that keep settings, in a fixed order.
    void import_export_parametres(contexte_parametres contexte, direction_parametres direction);

    // The tab panes that receive an update word, in call order.
    static std::vector<std::int64_t> destinataires(mot_maj mot);

  protected:
    // Qt tells a control inside a window of its window's activation only while the control is shown
    // (WindowActivate, WindowDeactivate); a host hidden meanwhile catches up when it shows.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The strip looks and acts inactive while the window that holds it is not the active one, and
    // stays disabled while the fonts change (the menus' flag tells).
    void suit_activation();

    QStackedWidget* pp_onglets_;
    CustomTabPanelTabs* bt_onglets_;
    QMap<std::int64_t, classe_page*> panes_;
    QMap<std::int64_t, QWidget*> pages_;
    QMap<std::int64_t, QString> tableau_tous_titres_;
    std::vector<std::int64_t> tableau_contenus_courants_;
    QStringList tableau_titres_courants_;
    bool tab_changed_interne_ = false;
};

} // namespace veldarix::shell

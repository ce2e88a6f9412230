#pragma once
// The two font panes in the main window, in the font engine's isolated font setup: the windowed
// program's font host, a recorder for every message and question, the test's symbology and
// create-one panes; and what the tests do as the operator (clicks on the tree, a path through the
// action menu, a pane shown) and read back (the tree's rows, fontconfig's own view of the fonts).

#include "environnement_polices.hpp"
#include "tests/support/factices.hpp"
#include "ui/fonts/volets/csp_polices_auto.hpp"
#include "ui/fonts/volets/csp_polices_manu.hpp"
#include "ui/fonts/volets/liste_polices.hpp"
#include "ui/shell/hote_polices_fenetre.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "ui/shell/w_main.hpp"

#include <QMap>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace veldarix::essais_polices {

// The create-one pane's font and legend, and the symbology's name, as the test sets them.
struct courante_essai {
    QString police = QStringLiteral("EanT36L");
    std::int64_t corps = 36;
    QString legende = QStringLiteral("automatique, standard");
    QString codage = QStringLiteral("Ean 13");
};

class VoletsPolices : public EnvironnementPolices {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs once the isolated font setup is in place, before the main window and its panes exist.
    virtual void avant_fenetre() {}

    shell::w_main& w() { return *fenetre_; }
    csp_polices_manu& manu();
    csp_polices_auto& automatique();
    liste_polices& arbre() { return *manu().lb_polices(); }

    // The rows of the tree as shown, "name|body|status" (a group row: its title), top to bottom.
    QStringList lignes() const;
    QTreeWidgetItem* ligne(const QString& nom) const;
    // A click on a row (with keys held), as the operator makes it.
    void clique(const QString& nom, Qt::KeyboardModifiers touches = Qt::NoModifier);
    // The action menu from its button, then the path of items chosen in it and its sub-menus; the
    // captions of the first menu are kept, and its picture when named.
    QStringList actions(const QStringList& chemin, const QString& capture = {});
    // Whether the tabs, the menus and the pane's own controls are all enabled, and the bar hidden.
    bool tout_actif();
    bool tout_inactif();

    // Where fontconfig itself (fc-list, on the test's configuration) says each barcode font lies, as
    // the tree's status text of that folder.
    QMap<QString, QString> statuts_fontconfig() const;

    essais::messages_factices messages;
    courante_essai courante;
    QString dossier_choisi;
    QStringList invites_dossier;

  private:
    std::unique_ptr<shell::hote_polices_fenetre> hote_;
    std::unique_ptr<shell::w_main> fenetre_;
};

} // namespace veldarix::essais_polices

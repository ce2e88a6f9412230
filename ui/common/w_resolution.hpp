#pragma once
// The printer-resolution list window: a small modal editor of the rows of a resolution pop-up. The
// operator adds, changes and deletes resolutions (kept in ascending order, 72 to 3600 dots per inch,
// no two of the same value) and may pick one; OK or a double-click writes the list back into the
// pop-up, Annuler leaves the pop-up as it was. One window for the run, hidden between uses.
#include "foundation/interface_messages.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/w_secondaire.hpp"

#include <QPointer>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

namespace veldarix {

class textfield_reel_positif;

// Where a resolution of value x goes among ascending rows (their texts read as numbers): the index
// of the first row of a greater value, the end when every row is lower, -1 when a row has value x.
int rang_insertion(const QStringList& rangees, double x);

class w_resolution : public w_secondaire, public interface_liste_resolutions {
    Q_OBJECT
  public:
    // The single window, created hidden on first use.
    static w_resolution& instance();

    // Takes the pop-up's resolution rows into the list and shows the window modally; returns once it
    // is hidden again, the pop-up rewritten or not.
    void montrer(popup_resolution& origine, const QStringList& resolutions) override;

    // Where the range message goes, for this window and its field (the alert dialog unless a test
    // gives another).
    void definir_messages(interface_messages& messages);

    QLabel* label_resolutions() const { return label_resolutions_; }
    QListWidget* lb_valeurs() const { return lb_valeurs_; }
    textfield_reel_positif* chn_resolution() const { return chn_resolution_; }
    QPushButton* bt_ajouter() const { return bt_ajouter_; }
    QPushButton* bt_modifier() const { return bt_modifier_; }
    QPushButton* bt_supprimer() const { return bt_supprimer_; }
    QPushButton* bt_annuler() const { return bt_annuler_; }
    QPushButton* bt_ok() const { return bt_ok_; }

    // Every row of the list, in order.
    QStringList valeurs() const;

  protected:
    // Neither Escape nor Return answers the window: only its buttons do.
    void keyPressEvent(QKeyEvent* event) override;
    // The window manager's close stands for Annuler.
    void reject() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    w_resolution();

    void lb_valeurs_CellClick();
    void lb_valeurs_DoubleClick(const QPoint& point);
    void bt_ajouter_Action();
    void bt_modifier_Action();
    void bt_supprimer_Action();
    void chn_resolution_TextChange();
    void valider();
    bool controler_saisie(double x);
    void ajouter_ligne(double x);
    int rangee_selectionnee() const;
    void sans_selection_champ_vide();

    QLabel* label_resolutions_;
    QListWidget* lb_valeurs_;
    textfield_reel_positif* chn_resolution_;
    QPushButton* bt_ajouter_;
    QPushButton* bt_modifier_;
    QPushButton* bt_supprimer_;
    QPushButton* bt_annuler_;
    QPushButton* bt_ok_;

    QPointer<popup_resolution> popup_origine_;
    bool changement_interne_ = false;
    interface_messages* messages_;
};

} // namespace veldarix

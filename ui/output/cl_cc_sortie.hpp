#pragma once
// The strip of controls below the drawing in each output window: the barcode's height and width in
// millimetres, the font check box (barcode font or plain text), the check box of the window that
// floats above all programs, a progress wheel in place of the font check box while a font is being
// installed, and the links to the two font panes. The check boxes never toggle by themselves: a
// press on a box or on its caption runs its operation, which toggles it.

#include "ui/common/case_enregistrable.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

namespace veldarix {

class label_lien;
class roue_progression;
class cl_w_sortie;

// A caption-less check box whose press (mouse, or the space bar) is handed to its owner instead of
// toggling it. Like its caption, a press with the mouse leaves the keyboard where it was, in the canvas
// whose result then stays selected; Tab still reaches it. Saved and restored under its object name.
class case_sortie : public case_enregistrable {
    Q_OBJECT
  public:
    explicit case_sortie(QWidget* parent);
    std::function<bool()> MouseDown;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// A caption whose press acts as a press on the check box that lies over its start.
class label_case : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
    std::function<bool()> MouseDown;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A read-only millimetre field that swallows presses while an alert is open.
class champ_mm : public QLineEdit {
    Q_OBJECT
  public:
    explicit champ_mm(QWidget* parent);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

inline const QString texte_police_disponible = QStringLiteral("     affichage par police code-barres");
inline const QString texte_police_indisponible = QStringLiteral("     police code-barres indisponible !");
inline const QString texte_change_w =
    QStringLiteral(u"     fenêtre flottant au-dessus de tous les logiciels");

class cl_cc_sortie : public QWidget {
    Q_OBJECT
  public:
    explicit cl_cc_sortie(cl_w_sortie& fenetre);

    label_lien* lien_polices_auto() const { return lien_polices_auto_; }
    label_case* label_change_w() const { return label_change_w_; }
    label_case* label_police() const { return label_police_; }
    QLabel* label_mm_l() const { return label_mm_l_; }
    champ_mm* tf_largeur() const { return tf_largeur_; }
    QLabel* label_largeur() const { return label_largeur_; }
    QLabel* label_mm_h() const { return label_mm_h_; }
    champ_mm* tf_hauteur() const { return tf_hauteur_; }
    QLabel* label_hauteur_ch() const { return label_hauteur_ch_; }
    case_sortie* cb_change_w() const { return cb_change_w_; }
    case_sortie* cb_police_cb() const { return cb_police_cb_; }
    roue_progression* pw_police_w_sortie() const { return pw_police_w_sortie_; }
    label_lien* lien_polices_manu() const { return lien_polices_manu_; }

    // Enables or disables the container for the font engine; waiting shows the wheel in place of the
    // font check box. The captions and the size fields are left as they are.
    void interface_active(bool actif, bool attente);
    bool en_attente() const;
    // Fits the captions to the interface font, within the strip's width (after a caption changed).
    void ajuste_legendes();

    // A press on the font check box or its caption: toggles both windows' boxes and draws, installs
    // or uninstalls the current font, or proposes where to install it. True: the press is handled.
    bool clic_sur_cb_police();
    // Toggles the font check box of the current window, then gives the other window's the same value.
    void inverse_cb_police();
    // A press on the floating-window check box or its caption: the other output window takes over.
    bool clic_sur_cb_change_w();

  private:
    // Asks the user where to install the missing current font, until an answer is acted on.
    void propose_installation();
    void lien_polices_manu_Action();
    void lien_polices_auto_Action();

    cl_w_sortie& fenetre_;
    label_lien* lien_polices_auto_;
    label_case* label_change_w_;
    label_case* label_police_;
    QLabel* label_mm_l_;
    champ_mm* tf_largeur_;
    QLabel* label_largeur_;
    QLabel* label_mm_h_;
    champ_mm* tf_hauteur_;
    QLabel* label_hauteur_ch_;
    case_sortie* cb_change_w_;
    case_sortie* cb_police_cb_;
    roue_progression* pw_police_w_sortie_;
    label_lien* lien_polices_manu_;
};

} // namespace veldarix

#pragma once
// Labels drawn by the program: the text is word-wrapped to the width and the block is placed in the
// middle (label_centre), at the bottom (label_bas) or at the top (label_haut, which also takes the
// height of its text). They carry the messages of the alert dialog and of several panes.
#include <QColor>
#include <QString>
#include <QWidget>

namespace veldarix {

// The wrap width: the margins off, and a little less for the standard interface font, whose drawing
// runs slightly wider than its measure.
int largeur_habillage(int largeur, int marge, bool police_standard, bool gras);

// The baseline of the first line for a text block of the given height (block = ascent + wrapped height).
// centrage: "down", "center", or anything else for the top.
int ligne_de_base(const QString& centrage, int hauteur, int marge, int ascendante, int bloc);

class label_centre : public QWidget {
    Q_OBJECT
  public:
    explicit label_centre(QWidget* parent = nullptr);

    QString Text;
    QString FontName = QStringLiteral("LucidaGrande");
    int FontSize = 13;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor TextColor = Qt::black;
    int marge = 0;
    QString centrage_vertical = QStringLiteral("center");

    // The font the label draws with; "LucidaGrande" stands for the standard interface font.
    QFont police() const;
    // The height of the text block at the label's width: the font's ascent and the wrapped text
    // (label_haut takes this height and its two margins).
    int hauteur_bloc() const;
    // The width the text wraps at.
    int largeur_texte() const;
    // The text as the label draws it at its width (see texte_secable).
    QString texte_dessine() const;

  signals:
    void Paint();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class label_bas : public label_centre {
    Q_OBJECT
  public:
    explicit label_bas(QWidget* parent = nullptr);
};

class label_haut : public label_centre {
    Q_OBJECT
  public:
    explicit label_haut(QWidget* parent = nullptr);
};

// Texts meant for the user may hold CR line ends; Qt breaks lines at LF only.
QString lignes_affichables(const QString& texte);

// The largest font size, from the label's own down to 9 pixels, at which the text shows whole in the
// label (its width less its margins, its height).
int taille_qui_tient(const label_centre& label, const QString& texte);

} // namespace veldarix

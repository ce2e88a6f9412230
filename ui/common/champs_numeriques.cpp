/*
 * Checks number fields each time their text changes and falls back on the last accepted text. The
 * base class strips line ends, then calls apres_nettoyage(), which asks the numeric rules for a
 * verdict: an accepted text is stored with its selection and announced by TextChange, a refused
 * one is replaced. Putting a different text back with setText() runs the same check again, nested,
 * before the outer call goes on.
 */
#include "ui/common/champs_numeriques.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/common/regles_numeriques.hpp"

namespace veldarix {

textfield_entier_positif::textfield_entier_positif(QWidget* parent) : textfield_saisie(parent) {}

void textfield_entier_positif::focusInEvent(QFocusEvent* event) {
    textfield_saisie::focusInEvent(event);
    // GotFocus goes out before the selection is read, so a selection that Qt or a listener makes
    // on focus is the one remembered.
    emit GotFocus();
    ancien_selstart = selstart();
    ancien_sellength = sellength();
}

void textfield_entier_positif::retablit() {
    // Setting the text checks it again at once and remembers the selection it leaves: apply that memory.
    setText(ancien_texte);
    definir_selection(ancien_selstart, ancien_sellength);
}

void textfield_entier_positif::apres_nettoyage() {
    switch (examine_entier_positif(text(), nb_maxi_chiffres, valeur_mini)) {
    case verdict_saisie::vide:
        // Clearing "12" brings "12" back wholly selected, so that the next digit typed replaces
        // it.
        setText(ancien_texte);
        definir_selection(0, ancien_texte.size());
        return;
    case verdict_saisie::pas_des_chiffres:
        alertes().message(QStringLiteral(u"Ce champ n'accepte que des chiffres\u00a0!"), {}, 0);
        retablit();
        return;
    case verdict_saisie::trop_de_chiffres:
        alertes().bip(1);
        retablit();
        return;
    case verdict_saisie::sous_le_minimum:
        if (alerte_mini)
            alertes().message(QStringLiteral("La valeur minimale de ce champ est de ") +
                                  QString::number(valeur_mini) + QStringLiteral(u"\u00a0!"),
                              {}, 0);
        retablit();
        return;
    case verdict_saisie::accepte:
    case verdict_saisie::pas_un_nombre:
        break;
    }
    // Stored before TextChange goes out, so that a listener that sets a refused text falls back to
    // this one.
    ancien_texte = text();
    ancien_selstart = selstart();
    ancien_sellength = sellength();
    emit TextChange();
}

textfield_reel_positif::textfield_reel_positif(QWidget* parent) : textfield_saisie(parent) {}

double textfield_reel_positif::valeur() const {
    return bibliotheque::string_to_double(text());
}

void textfield_reel_positif::apres_nettoyage() {
    const verdict_saisie verdict =
        examine_reel_positif(text(), nb_maxi_chiffres_entiers, nb_maxi_chiffes_decimaux);
    if (verdict != verdict_saisie::accepte) {
        if (verdict == verdict_saisie::pas_un_nombre)
            alertes().message(QStringLiteral(u"Ce champ n'accepte qu'un nombre\u00a0!"), {}, 0);
        else
            alertes().bip(1);
        // As in retablit(), the nested check stores the restored text's selection before the next
        // line reads it.
        setText(ancienne_valeur);
        definir_selection(ancienne_selstart, ancienne_sellength);
        return;
    }
    ancienne_valeur = text();
    ancienne_selstart = selstart();
    ancienne_sellength = sellength();
    emit TextChange();
}

} // namespace veldarix

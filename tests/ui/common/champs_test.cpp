// Input fields: line ends, contextual menu, clipboard, drops; numeric fields: their rules and reverts.
#include "outils_test.hpp"
#include "tests/support/annulation_en_deux_temps.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/regles_numeriques.hpp"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace veldarix;
using veldarix::essais::messages_factices;

namespace {

// Turns a menu into a list of strings: "-" for a separator, otherwise the caption followed by "+"
// when enabled or "0" when disabled. A disabled "Couper" becomes "Couper0", so a single comparison
// checks order, captions and states.
QStringList legendes_et_etats(QMenu* menu) {
    QStringList resultat;
    for (const QAction* action : menu->actions())
        resultat.append(action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "+" : "0"));
    return resultat;
}

// Takes over donnees: the field handles the drop, then the data is deleted here. The pointer must
// therefore come from new and must not be used by the caller afterwards.
template <class Champ> void depose(Champ& cible, QMimeData* donnees) {
    cible.depose(donnees);
    delete donnees;
}

// The result belongs to the caller, which hands it to depose() to be deleted.
QMimeData* texte_a_deposer() {
    auto* donnees = new QMimeData;
    donnees->setText("12");
    return donnees;
}

} // namespace

TEST(ChampsSaisie, CollerSansFinsDeLigneOuAvecLaFinNative) {
    // The two characters \r\n must count as one line end. The one-line field drops both, giving
    // "abcd"; the area keeps a single \n.
    QApplication::clipboard()->setText("ab\r\ncd");
    textfield_saisie champ;
    champ.coller();
    EXPECT_EQ(champ.text(), "abcd");
    // The caret ends after the four characters kept, not after the six that were on the clipboard.
    EXPECT_EQ(champ.cursorPosition(), 4);

    textarea_saisie multi;
    multi.coller();
    EXPECT_EQ(multi.toPlainText(), "ab\ncd");
    textarea_saisie mono;
    // With Multiline off, the area drops line ends as the one-line field does.
    mono.Multiline = false;
    mono.coller();
    EXPECT_EQ(mono.toPlainText(), "abcd");
    // Ctrl+V in the area goes through the same insertion.
    QApplication::clipboard()->setText("x\ry");
    // The caret is still after "cd" from the first paste, so the new text lands at the end. The
    // lone \r on the clipboard becomes \n as well.
    multi.setFocus();
    QTest::keyClick(&multi, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(multi.toPlainText(), "ab\ncdx\ny");
}

TEST(ChampsSaisie, CouperEffacerEtToutSelectionner) {
    textfield_saisie champ;
    champ.setText("abcdefg");
    QApplication::clipboard()->setText("avant");
    // The arguments are a start and a length: from position 2, three characters, "cde", which
    // leaves "abfg" once removed.
    champ.definir_selection(2, 3);
    champ.choix_menu_contextuel("Effacer");
    EXPECT_EQ(champ.text(), "abfg");
    // "Effacer" removes the selection without touching the clipboard, which is what sets it apart
    // from "Couper" below.
    EXPECT_EQ(QApplication::clipboard()->text(), "avant");

    champ.setText("abcdefg");
    champ.definir_selection(2, 3);
    champ.choix_menu_contextuel("Couper");
    EXPECT_EQ(champ.text(), "abfg");
    // After the cut the caret stands where the removed text began.
    EXPECT_EQ(champ.cursorPosition(), 2);
    EXPECT_EQ(QApplication::clipboard()->text(), "cde");

    champ.choix_menu_contextuel("Tout sélectionner");
    EXPECT_EQ(champ.selectedText(), "abfg");
}

TEST(ChampsSaisie, MenuContextuelActiveSelonLaSelectionEtLePressePapiers) {
    textfield_saisie champ;
    // With an empty clipboard, an empty field and no selection, none of the entries has anything
    // to work on, so the whole menu is expected disabled.
    QApplication::clipboard()->clear();
    // The menu built is handed to the caller, so a unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> vide(champ.construit_menu_contextuel());
    EXPECT_EQ(legendes_et_etats(vide.get()),
              QStringList({"Couper0", "&Copier0", "Coller0", "Effacer0", "-", "Tout sélectionner0"}));

    QApplication::clipboard()->setText("x");
    champ.setText("bonjour");
    // Text, a partial selection and a filled clipboard together meet the condition of each entry.
    champ.definir_selection(1, 2);
    std::unique_ptr<QMenu> plein(champ.construit_menu_contextuel());
    EXPECT_EQ(legendes_et_etats(plein.get()),
              QStringList({"Couper+", "&Copier+", "Coller+", "Effacer+", "-", "Tout sélectionner+"}));
}

TEST(ChampsSaisie, LeMenuAgitSurLaSelectionDAvantLeClicContextuel) {
    textfield_saisie champ;
    champ.setText("un deux trois");
    // Position 4 with length 3 covers "eux" in "un deux trois". The start is not a word boundary,
    // so a selection made by a double click could not be mistaken for it.
    champ.definir_selection(4, 3);
    // The right press is where the field has to note its selection, before the click can disturb
    // it.
    QTest::mouseClick(&champ, Qt::RightButton, {}, QPoint(2, 2));
    champ.definir_selection(9, 0); // what the platform's click may have done
    // Building the menu puts the noted selection back, as the next expectation shows, so the
    // entries act on what the user had selected.
    std::unique_ptr<QMenu> menu(champ.construit_menu_contextuel());
    EXPECT_EQ(champ.selectedText(), "eux");
    champ.choix_menu_contextuel("&Copier");
    EXPECT_EQ(QApplication::clipboard()->text(), "eux");
    // Once the entry has run, both memo fields are back to 0 and hold nothing of the earlier
    // selection.
    EXPECT_EQ(champ.memo_selstart, 0);
    EXPECT_EQ(champ.memo_sellength, 0);
}

TEST(ChampsSaisie, LeTexteRecuPasseParLeNettoyage) {
    textfield_saisie champ;
    int changements = 0;
    QStringList vus;
    QObject::connect(&champ, &textfield_saisie::TextChange, [&] {
        ++changements;
        vus.append(champ.text());
    });
    // One setText with a line end gives two TextChange signals, and the listener reads the cleaned
    // "abcd" both times. A listener may thus be called twice for one change, but does not see the
    // raw text here.
    champ.setText("ab\ncd");
    EXPECT_EQ(champ.text(), "abcd");
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(vus, QStringList({"abcd", "abcd"}));
}

TEST(ChampsSaisie, DepotsDeTexteEtDeFichiers) {
    QString chaine_cb = "!ABC!";
    // The function given here refers to the local chaine_cb, so it has to be removed before this
    // test returns; the last line does that.
    definir_chaine_cb_a_dessiner([&] { return chaine_cb; });
    textfield_saisie champ;
    champ.setText("début fin");
    // Selects "fin", which starts at position 6. The drop then goes in before it and does not
    // replace it.
    champ.definir_selection(6, 3);
    auto* texte = new QMimeData;
    texte->setText("X\nY ");
    depose(champ, texte);
    EXPECT_EQ(champ.text(), "début XY fin"); // at the selection start, the selected text kept after it
    auto* code = new QMimeData;
    // A dropped text equal to the string that function returns is ignored, and the field stays as
    // it was.
    code->setText(chaine_cb);
    depose(champ, code);
    EXPECT_EQ(champ.text(), "début XY fin");

    QTemporaryDir dossier;
    const QString premier = dossier.filePath("premier.txt");
    const QString second = dossier.filePath("second.txt");
    // The first file mixes \r\n and \n, so that both have to be recognised. The files vanish with
    // the temporary folder.
    for (const auto& [chemin, contenu] :
         {std::pair{premier, QByteArray("l1\r\nl2\nl3")}, std::pair{second, QByteArray("autre")}}) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    textarea_saisie zone;
    auto* fichiers = new QMimeData;
    // Two files are dropped together, and the area takes the contents of the first one alone.
    fichiers->setUrls({QUrl::fromLocalFile(premier), QUrl::fromLocalFile(second)});
    depose(zone, fichiers);
    EXPECT_EQ(zone.toPlainText(), "l1\nl2\nl3");
    textfield_saisie ligne;
    auto* fichier = new QMimeData;
    fichier->setUrls({QUrl::fromLocalFile(premier)});
    depose(ligne, fichier);
    // The same file in a one-line field has its three lines joined, with nothing put between them.
    EXPECT_EQ(ligne.text(), "l1l2l3");
    definir_chaine_cb_a_dessiner({});
}

// Ctrl+Z gives back what a cut, a paste, a drop or "Effacer" changed, in both kinds of field, as after
// typing.
TEST(ChampsSaisie, CtrlZDefaitCoupeCollageDepotEtEffacement) {
    // The two kinds of field are separate types in the table, hence two functions per case. The
    // generic lambdas let both columns use the same wording.
    const struct {
        const char* nom;
        std::function<void(textfield_saisie&)> sur_ligne;
        std::function<void(textarea_saisie&)> sur_zone;
    } cas[] = {
        {"couper", [](auto& c) { c.couper(); }, [](auto& c) { c.couper(); }},
        {"coller", [](auto& c) { c.coller(); }, [](auto& c) { c.coller(); }},
        {"ctrl_v", [](auto& c) { QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier); },
         [](auto& c) { QTest::keyClick(&c, Qt::Key_V, Qt::ControlModifier); }},
        {"effacer", [](auto& c) { c.choix_menu_contextuel("Effacer"); },
         [](auto& c) { c.choix_menu_contextuel("Effacer"); }},
        {"depot", [](auto& c) { depose(c, texte_a_deposer()); },
         [](auto& c) { depose(c, texte_a_deposer()); }},
    };
    for (const auto& un_cas : cas) {
        SCOPED_TRACE(un_cas.nom);
        // Set again for each case, because cutting replaces the clipboard with the text it
        // removed.
        QApplication::clipboard()->setText("xyz");
        textfield_saisie ligne;
        ligne.show();
        ligne.setFocus();
        // The text is typed and not set with setText(), which clears a line edit's undo history.
        QTest::keyClicks(&ligne, "abcdef");
        // Selects "bc". A paste should give "axyzdef" from it, a cut or "Effacer" should give
        // "adef".
        ligne.definir_selection(1, 2);
        un_cas.sur_ligne(ligne);
        // Without this check, a change that did nothing could let the undo expectation below pass
        // for the wrong reason.
        EXPECT_NE(ligne.text(), "abcdef");
        QTest::keyClick(&ligne, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ligne.text().toStdString(), "abcdef");

        textarea_saisie zone;
        zone.show();
        zone.setFocus();
        QTest::keyClicks(&zone, "abcdef");
        zone.definir_selection(1, 2);
        un_cas.sur_zone(zone);
        EXPECT_NE(zone.toPlainText(), "abcdef");
        QTest::keyClick(&zone, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(zone.toPlainText().toStdString(), "abcdef");
    }
}

namespace {

// Lets the table below work on a plain QWidget: the real kind of field is found by a cast, and a
// widget of neither kind is left alone.
void choisit_dans_le_menu(QWidget& champ, const QString& legende) {
    if (auto* ligne = qobject_cast<textfield_saisie*>(&champ))
        ligne->choix_menu_contextuel(legende);
    else if (auto* zone = qobject_cast<textarea_saisie*>(&champ))
        zone->choix_menu_contextuel(legende);
}

// A drop as the platform delivers it: entering the field (or the viewport of a text area), then dropped.
void depose_par_evenement(QWidget& champ, const QString& texte) {
    auto* zone = qobject_cast<QAbstractScrollArea*>(&champ);
    // A scroll area receives its drops on its viewport, so the events have to be sent there; a
    // one-line field receives them itself.
    QWidget& cible = zone ? *zone->viewport() : champ;
    // Can live on the stack, since sendEvent() returns after the event has been handled.
    QMimeData donnees;
    donnees.setText(texte);
    const QPointF milieu(cible.rect().center());
    QDragEnterEvent entree(milieu.toPoint(), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&cible, &entree);
    // The platform delivers a drop only where the entering drag was accepted, so a refusal here
    // ends the function before the drop is sent.
    ASSERT_TRUE(entree.isAccepted());
    QDropEvent depot(milieu, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&cible, &depot);
}

} // namespace

// After typing, a cut, a paste, a drop or "Effacer" is one undo step of its own, in each kind of field.
TEST(ChampsSaisie, UneModificationApresLaFrappeSAnnuleSeule) {
    // Eight changes are crossed with three fields, 24 combinations in all. The functions take a
    // QWidget, so one entry serves the three fields.
    const struct {
        const char* nom;
        bool selectionne; // the last two typed characters, from the keyboard
        std::function<void(QWidget&)> modification;
    } modifications[] = {
        {"Couper", true, [](QWidget& c) { choisit_dans_le_menu(c, "Couper"); }},
        {"Ctrl+X", true, [](QWidget& c) { QTest::keySequence(&c, QKeySequence::Cut); }},
        {"Effacer", true, [](QWidget& c) { choisit_dans_le_menu(c, "Effacer"); }},
        {"Coller", false, [](QWidget& c) { choisit_dans_le_menu(c, "Coller"); }},
        {"Coller sur la sélection", true, [](QWidget& c) { choisit_dans_le_menu(c, "Coller"); }},
        {"Ctrl+V", false, [](QWidget& c) { QTest::keySequence(&c, QKeySequence::Paste); }},
        {"dépôt", false, [](QWidget& c) { depose_par_evenement(c, "999"); }},
        {"dépôt sur la sélection", true, [](QWidget& c) { depose_par_evenement(c, "999"); }},
    };
    const struct {
        const char* nom;
        // A factory and not a ready field, so that no combination inherits text or undo history
        // from the one before.
        std::function<std::unique_ptr<QWidget>()> cree;
    } champs[] = {
        {"une ligne", [] { return std::make_unique<textfield_saisie>(); }},
        {"zone", [] { return std::make_unique<textarea_saisie>(); }},
        {"zone d'une ligne",
         [] {
             auto zone = std::make_unique<textarea_saisie>();
             zone->Multiline = false;
             return zone;
         }},
    };
    for (const auto& champ : champs) {
        for (const auto& m : modifications) {
            SCOPED_TRACE(std::string(champ.nom) + ", " + m.nom);
            // Renewed for each combination, as a cut in an earlier one has replaced it.
            QApplication::clipboard()->setText("999");
            const std::unique_ptr<QWidget> saisie = champ.cree();
            saisie->show();
            saisie->activateWindow();
            saisie->setFocus();
            // The selection is made inside the callback, with the change itself, so that it is
            // taken from the typed text.
            test::verifie_annulation_en_deux_temps(*saisie, [&] {
                // The flag is part of the loop condition: when it is false no key is sent and the
                // caret stays after the typed text. When it is true, Shift+Left twice selects the
                // last two characters.
                for (int i = 0; m.selectionne && i < 2; ++i)
                    QTest::keyClick(saisie.get(), Qt::Key_Left, Qt::ShiftModifier);
                m.modification(*saisie);
            });
        }
    }
}

TEST(ReglesNumeriques, EntierPositif) {
    struct cas {
        const char* texte;
        // maxi is a number of digits, mini is a value. With 9 and 0, "123456789" passes and the
        // ten digits of "1234567890" do not; with 9 and 10, "9" is too small.
        std::int64_t maxi, mini;
        verdict_saisie attendu;
    };
    // A leading zero is no obstacle: "05" counts as 5 and passes a minimum of 1. A minus sign or a
    // space is reported as not being digits.
    const cas table[] = {
        {"", 9, 0, verdict_saisie::vide},
        {"123456789", 9, 0, verdict_saisie::accepte},
        {"1234567890", 9, 0, verdict_saisie::trop_de_chiffres},
        {"12a", 9, 0, verdict_saisie::pas_des_chiffres},
        {"-1", 9, 0, verdict_saisie::pas_des_chiffres},
        {"1 2", 9, 0, verdict_saisie::pas_des_chiffres},
        {"0", 9, 1, verdict_saisie::sous_le_minimum},
        {"05", 9, 1, verdict_saisie::accepte},
        {"9", 9, 10, verdict_saisie::sous_le_minimum},
        {"٣", 9, 0, verdict_saisie::pas_des_chiffres}, // only the ASCII digits count
    };
    for (const auto& c : table)
        EXPECT_EQ(examine_entier_positif(QString::fromUtf8(c.texte), c.maxi, c.mini), c.attendu) << c.texte;
}

TEST(ReglesNumeriques, ReelPositif) {
    struct cas {
        const char* texte;
        verdict_saisie attendu;
    };
    // Checked with at most 4 digits before the separator and 2 after it: "33333" breaks the first
    // limit, "1,234" the second. Comma and point are both separators, but two of them make no
    // number. The empty text and a lone "," pass, so a number can be typed from its first
    // character.
    const cas table[] = {
        {"3333,33", verdict_saisie::accepte},
        {"3333.33", verdict_saisie::accepte},
        {"33333", verdict_saisie::trop_de_chiffres},
        {"1,234", verdict_saisie::trop_de_chiffres},
        {"1,2,3", verdict_saisie::pas_un_nombre},
        {"1.2,3", verdict_saisie::pas_un_nombre},
        {"1e3", verdict_saisie::pas_un_nombre},
        {"", verdict_saisie::accepte},
        {",", verdict_saisie::accepte},
    };
    for (const auto& c : table)
        EXPECT_EQ(examine_reel_positif(c.texte, 4, 2), c.attendu) << c.texte;
}

TEST(ChampsNumeriques, EntierRefuseEtRetablit) {
    messages_factices messages;
    textfield_entier_positif champ;
    // Comes before the first text, so that beeps and alerts go to the fake and can be counted.
    champ.definir_messages(messages);
    QString texte_pendant_alerte;
    // Runs while the alert is being shown and reads what the field holds at that moment.
    messages.pendant_message = [&] { texte_pendant_alerte = champ.text(); };
    QStringList acceptes;
    QObject::connect(&champ, &textfield_saisie::TextChange, [&] { acceptes.append(champ.text()); });

    champ.setText("123456789");
    // One digit too many gives a beep and the former text, with no alert: the list of messages
    // checked further down holds just the one for "12a".
    champ.setText("1234567890");
    EXPECT_EQ(champ.text(), "123456789");
    EXPECT_EQ(messages.bips, 1);

    champ.setText("12");
    champ.setText("12a");
    EXPECT_EQ(champ.text(), "12");
    EXPECT_EQ(messages.montres, QStringList({QStringLiteral(u"Ce champ n'accepte que des chiffres\u00a0!")}));
    EXPECT_EQ(texte_pendant_alerte, "12a"); // the refused text stays while the alert is shown

    // Emptying a field that held a value is refused too. The former text comes back selected, so
    // that the next typing replaces it.
    champ.setText("");
    EXPECT_EQ(champ.text(), "12");
    EXPECT_EQ(champ.selectedText(), "12");
    // The owner heard of accepted texts only, the restored ones included.
    EXPECT_FALSE(acceptes.contains("1234567890"));
    EXPECT_FALSE(acceptes.contains("12a"));
    EXPECT_TRUE(acceptes.contains("12"));
}

TEST(ChampsNumeriques, EntierMinimumAvecOuSansAlerte) {
    messages_factices messages;
    textfield_entier_positif champ;
    champ.definir_messages(messages);
    // alerte_mini has not been set here, so a value under the minimum is put back without a
    // message.
    champ.valeur_mini = 1;
    champ.setText("3");
    champ.setText("0");
    EXPECT_EQ(champ.text(), "3");
    EXPECT_TRUE(messages.montres.isEmpty());
    champ.setText("05");
    EXPECT_EQ(champ.text(), "05");

    champ.valeur_mini = 10;
    champ.alerte_mini = true;
    // Gives the field an accepted value under the new minimum of 10, to which the refused "9" can
    // return.
    champ.setText("12");
    champ.setText("9");
    EXPECT_EQ(champ.text(), "12");
    // The message quotes the minimum in force, 10.
    EXPECT_EQ(messages.montres,
              QStringList({QStringLiteral(u"La valeur minimale de ce champ est de 10\u00a0!")}));
}

TEST(ChampsNumeriques, ChampVideReVientVide) {
    messages_factices messages;
    textfield_entier_positif entier;
    entier.definir_messages(messages);
    int changements_entier = 0;
    QObject::connect(&entier, &textfield_saisie::TextChange, [&] { ++changements_entier; });
    entier.setText("x");
    EXPECT_EQ(entier.text(), "");
    // The integer field goes back to empty without a signal, while the decimal field below sends
    // one, with the empty text. A listener cannot count on the same number of signals from both.
    EXPECT_EQ(changements_entier, 0);

    textfield_reel_positif reel;
    reel.definir_messages(messages);
    QStringList vus;
    QObject::connect(&reel, &textfield_saisie::TextChange, [&] { vus.append(reel.text()); });
    reel.setText("x");
    EXPECT_EQ(reel.text(), "");
    EXPECT_EQ(vus, QStringList({""}));
}

TEST(ChampsNumeriques, ReelAvecLimites) {
    messages_factices messages;
    textfield_reel_positif champ;
    champ.definir_messages(messages);
    // Four digits before the separator and two after it: "3333,33" is the longest text that fits.
    champ.nb_maxi_chiffres_entiers = 4;
    champ.nb_maxi_chiffes_decimaux = 2;
    champ.setText("3333,33");
    EXPECT_DOUBLE_EQ(champ.valeur(), 3333.33);
    champ.setText("3333,333");
    EXPECT_EQ(champ.text(), "3333,33");
    // Too many decimals give a beep, while the malformed "1.2,3" below gives a message; both put
    // the former text back.
    EXPECT_EQ(messages.bips, 1);
    champ.setText("1.2,3");
    EXPECT_EQ(champ.text(), "3333,33");
    EXPECT_EQ(messages.montres, QStringList({QStringLiteral(u"Ce champ n'accepte qu'un nombre\u00a0!")}));
    // Typing goes through the same checks.
    champ.setText("12");
    champ.setFocus();
    // Moves the caret to the end without selecting, so that the keys add to "12" and do not
    // replace it.
    champ.end(false);
    // The checks run after each key: "12," has to pass for "12,5" to be reached, then "x" is
    // refused and the field returns to "12,5".
    QTest::keyClicks(&champ, ",5x");
    EXPECT_EQ(champ.text(), "12,5");
    EXPECT_DOUBLE_EQ(champ.valeur(), 12.5);
    // Texts accepted while still incomplete have a value as well: empty and "," give 0, "12."
    // gives 12.
    for (const auto& [texte, attendu] : {std::pair{"", 0.0}, {",", 0.0}, {"12.", 12.0}, {"812,8", 812.8}}) {
        champ.setText(texte);
        EXPECT_DOUBLE_EQ(champ.valeur(), attendu) << texte;
    }
}

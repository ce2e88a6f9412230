// The creation of a file of incremented barcodes run as its pane runs it: the file byte for byte and read
// back by Python's csv module, the questions, the memorised next value across two jobs, cancel, quit,
// failures, and a job killed in the middle.
#include "conduite_travail.hpp"
#include "fichiers_essai.hpp"
#include "tests/support/impression_qt.hpp"
#include "transcripteurs_essai.hpp"
#include "ui/file/jobs/messages_travaux.hpp"
#include "ui/increment/jobs/travail_creation.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace veldarix;
using namespace Qt::StringLiterals;
using comptes = csp_partage_un::comptes_fichier;

namespace {

const options_sortie::options tab_utf8_lf{9, "Unicode UTF-8", "\n", ArrayPartageStream::si_necessaire};

// Code 39 that refuses these data.
std::unique_ptr<classe_objet_transcripteur>
refuse(std::vector<std::u32string> donnees,
       test::transcripteur_piege::effet effet = test::transcripteur_piege::effet::echec) {
    return std::make_unique<test::transcripteur_piege>(std::move(donnees), effet);
}

class TravailCreation : public ::testing::Test {
  protected:
    QString sortie() const { return dossier.filePath("Veldarix_result.txt"); }

    // The request as the pane makes it: checked, then snapshotted.
    parametres_creation parametres(const saisies_creation& saisies, const options_sortie::options& options,
                                   std::unique_ptr<classe_objet_transcripteur> transcripteur,
                                   const csp_partage_deux::colonnes& choix = {}) {
        const auto resultat = verifie_prepare_saisies(saisies, *transcripteur, choix, {true, true, true});
        EXPECT_TRUE(std::holds_alternative<preparation_creation>(resultat));
        parametres_creation p;
        p.fichier_sortie = sortie();
        p.sortie = options;
        p.preparation = std::get<preparation_creation>(resultat);
        p.memoriser_derniere_valeur = saisies.memoriser_derniere_valeur;
        p.transcripteur = std::move(transcripteur);
        return p;
    }
    QString dernier_dialogue() const {
        return conduite.messages.montres.empty() ? QString() : conduite.messages.montres.back();
    }

    QTemporaryDir dossier;
    test::conduite_travail conduite;
    travail_creation travail{conduite.jauge};
};

} // namespace

TEST_F(TravailCreation, FichierUtf16ToujoursAvecLegende) {
    auto p = parametres({"LOT-", "0098", "", "1", "3", true},
                        {9, "Unicode UTF-16", "\n", ArrayPartageStream::toujours}, test::code_39(false),
                        {false, false, true});
    travail.ouvre(std::move(p));
    ASSERT_TRUE(conduite.execute(travail));
    const QString texte =
        u"\"LOT-0098\"\t\"*LOT-0098*\"\t\"*LOT-0098*\"\n\"LOT-0099\"\t\"*LOT-0099*\"\t\"*LOT-0099*\"\n"
        u"\"LOT-0100\"\t\"*LOT-0100*\"\t\"*LOT-0100*\""_s;
    EXPECT_EQ(test::octets(sortie()),
              QByteArray("\xFF\xFE") +
                  QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2));
    EXPECT_EQ(test::lit_csv_python(sortie(), "utf-16", '\t'),
              (std::vector<QStringList>{{"LOT-0098", "*LOT-0098*", "*LOT-0098*"},
                                        {"LOT-0099", "*LOT-0099*", "*LOT-0099*"},
                                        {"LOT-0100", "*LOT-0100*", "*LOT-0100*"}}));
    // Every line correct and memorisation on: the next value, without a question, zero-padded.
    EXPECT_EQ(travail.bilan().valeur_variable_finale, "0101");
    EXPECT_EQ(travail.bilan().comptes, (comptes{3, 3, false, 0, 0, 0, 0}));
    EXPECT_TRUE(dernier_dialogue().endsWith(u"\n\n3 lignes ont été créées correctement"_s));
    EXPECT_TRUE(conduite.messages.journal.back().startsWith(u"lien:"));
}

// The data column is quoted when it holds the delimiter, whatever the delimiter: a tab typed into a
// constant does not split the column.
TEST_F(TravailCreation, TabulationDansUneConstante) {
    for (const auto& [options, delimiteur] :
         {std::pair{tab_utf8_lf, QChar('\t')},
          std::pair{options_sortie::options{59, "Unicode UTF-8", "\r\n", ArrayPartageStream::si_necessaire},
                    QChar(';')}}) {
        // Code 128 subset A takes the tab; its font strings are quoted when they need it.
        auto code_128_a = std::make_unique<classe_objet_transcripteur>();
        code_128_a->init_numero_codage = 9;
        auto p = parametres({"A\t", "1", "", "1", "2"}, options, std::move(code_128_a));
        p.type_mots_symbologie = ArrayPartageStream::mot_calcule;
        travail.ouvre(std::move(p));
        ASSERT_TRUE(conduite.execute(travail));
        EXPECT_EQ(travail.bilan().comptes, (comptes{2, 2, false, 0, 0, 0, 0}));
        const auto lignes = test::lit_csv_python(sortie(), "utf-8", delimiteur);
        ASSERT_TRUE(lignes);
        ASSERT_EQ(lignes->size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(lignes->at(i).size(), 2);
            EXPECT_EQ(lignes->at(i).at(0), QStringLiteral("A\t%1").arg(i + 1));
        }
    }
}

// The next value memorised by one job is where the next job starts.
TEST_F(TravailCreation, ValeurSuivanteDUnTravailALAutre) {
    QString variable = "0098";
    QByteArray contenu;
    for (int tour = 0; tour < 2; ++tour) {
        travail.ouvre(parametres({"LOT-", variable, "", "1", "3", true}, tab_utf8_lf, test::code_39(false)));
        ASSERT_TRUE(conduite.execute(travail));
        variable = travail.bilan().valeur_variable_finale; // what the pane puts into the variable field
        contenu += test::octets(sortie()) + "\n";
    }
    EXPECT_EQ(variable, "0104");
    EXPECT_EQ(contenu, "LOT-0098\t*LOT-0098*\nLOT-0099\t*LOT-0099*\nLOT-0100\t*LOT-0100*\n"
                       "LOT-0101\t*LOT-0101*\nLOT-0102\t*LOT-0102*\nLOT-0103\t*LOT-0103*\n");
}

TEST_F(TravailCreation, QuestionsDeLaBoucle) {
    const QString tete = travail_creation::rapport_initie();
    // A failing line, asked about before it is written.
    auto p = parametres({"", "1", "", "1", "3"}, tab_utf8_lf, test::code_39(false));
    p.transcripteur = refuse({U"2"});
    p.arret_sur_erreur = true;
    travail.ouvre(std::move(p));
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(conduite.messages.montres.at(0),
              tete + u"Erreur : présence d'un caractère invalide\ndans la 2ème ligne générée\u00A0!"_s);
    EXPECT_EQ(travail.bilan().comptes, (comptes{3, 2, false, 0, 0, 1, 0}));
    EXPECT_EQ(test::octets(sortie()),
              u"1\t*1*\n2\tErreur : présence d'un caractère invalide\n3\t*3*"_s.toUtf8());

    // A data column that needs the quotes that "jamais" refuses: asked about after it is written.
    conduite.messages.oublie();
    auto code_128_b = std::make_unique<classe_objet_transcripteur>();
    code_128_b->init_numero_codage = 10;
    p = parametres({"X;", "1", "", "1", "2"}, {59, "Unicode UTF-8", "\n", ArrayPartageStream::jamais},
                   std::move(code_128_b));
    p.arret_sur_erreur = true;
    travail.ouvre(std::move(p));
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(conduite.messages.montres.at(0),
              tete + u"Erreur: guillemets nécessaires dans la 1ère ligne générée\u00A0!"_s);
    EXPECT_EQ(conduite.messages.montres.at(1),
              tete + u"Erreur: guillemets nécessaires dans la 2ème ligne générée\u00A0!"_s);
    EXPECT_EQ(travail.bilan().comptes, (comptes{2, 0, false, 0, 0, 0, 2}));
    EXPECT_TRUE(test::octets(sortie()).startsWith(u"Erreur : guillemets nécessaires;"_s.toUtf8()));
}

// Cancel at a question: the lines done stay, closed whole; the report says the quantity was restricted and
// the next value is still offered.
TEST_F(TravailCreation, AnnulationPuisMemorisation) {
    auto p = parametres({"", "1", "", "1", "10", true}, tab_utf8_lf, test::code_39(false));
    p.transcripteur = refuse({U"3"});
    p.arret_sur_erreur = true;
    conduite.messages.reponses = {"Annuler", "OK"};
    travail.ouvre(std::move(p));
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(test::octets(sortie()),
              u"1\t*1*\n2\t*2*\n3\tErreur : présence d'un caractère invalide"_s.toUtf8());
    EXPECT_TRUE(dernier_dialogue().endsWith(
        u"3 lignes ont été créées (quantité restreinte par annulation opérateur), dont\u00A0:\n"
        u"- 2 ont été transcrites correctement\n- une a été détectée en erreur de transcription\n\n"
        u"Voulez-vous mémoriser la dernière valeur calculée, soit 4, malgré l'annulation ?"_s))
        << dernier_dialogue().toStdString();
    EXPECT_TRUE(conduite.messages.journal.back().startsWith(u"question:"));
    EXPECT_EQ(travail.bilan().valeur_variable_finale, "4");
}

TEST_F(TravailCreation, QuestionDeMemorisation) {
    struct cas {
        std::vector<std::u32string> refusees;
        QString reponse;
        QString fin;
        QString valeur;
    };
    const cas table[] = {
        {{U"02"}, "OK", u", malgré l'erreur rencontrée ?"_s, "06"},
        {{U"02", U"04"}, "OK", u", malgré les erreurs rencontrées ?"_s, "06"},
        {{U"02"}, "Annuler", u", malgré l'erreur rencontrée ?"_s, ""},
    };
    for (const cas& c : table) {
        conduite.messages.oublie();
        conduite.messages.reponses = {c.reponse};
        auto p = parametres({"", "01", "", "1", "5", true}, tab_utf8_lf, test::code_39(false));
        p.transcripteur = refuse(c.refusees);
        travail.ouvre(std::move(p));
        ASSERT_TRUE(conduite.execute(travail));
        EXPECT_TRUE(dernier_dialogue().endsWith(
            u"Voulez-vous mémoriser la dernière valeur calculée, soit 06"_s + c.fin));
        EXPECT_EQ(travail.bilan().valeur_variable_finale, c.valeur);
    }
    // Memorisation off: the report alone, with its link to the folder.
    conduite.messages.oublie();
    travail.ouvre(parametres({"", "1", "", "1", "2", false}, tab_utf8_lf, test::code_39(false)));
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(conduite.messages.montres.size(), 1u);
    EXPECT_TRUE(conduite.messages.journal[0].startsWith(u"lien:"));
    EXPECT_EQ(travail.bilan().valeur_variable_finale, "");
}

// Quit during the job: the worker stops and closes the file whole; the memorisation question it could not
// ask is asked by the pane before the settings are saved.
TEST_F(TravailCreation, QuitterPendantLeTravail) {
    auto p = parametres({"", "1", "", "1", "10", true}, tab_utf8_lf, test::code_39(false));
    p.transcripteur = refuse({U"2"});
    p.arret_sur_erreur = true;
    bool quitte = false;
    conduite.messages.sur_question = [&](const QString&) -> QString {
        travail.arreter_pour_quitter();
        quitte = true;
        return "Poursuivre";
    };
    travail.ouvre(std::move(p));
    conduite.commence(travail);
    ASSERT_TRUE(conduite.fil.pompe_jusqua([&] { return quitte; }));
    EXPECT_TRUE(travail.fini());
    EXPECT_EQ(conduite.messages.montres.size(), 1u);
    EXPECT_EQ(test::octets(sortie()), u"1\t*1*\n2\tErreur : présence d'un caractère invalide"_s.toUtf8());
    ASSERT_TRUE(travail.offre_en_suspens());
    EXPECT_TRUE(travail.offre_en_suspens()->question.endsWith(u"soit 3, malgré l'annulation ?"_s));
    essais::messages_factices messages;
    messages.sur_question = test::poursuit;
    EXPECT_EQ(travail.valeur_a_memoriser_en_quittant(messages), "3");
    messages.reponses = {"Annuler"};
    EXPECT_EQ(travail.valeur_a_memoriser_en_quittant(messages), "");
}

// Quit while the report of a job that memorised its next value is on screen: that value is kept, without
// a question.
TEST_F(TravailCreation, QuitterPendantLeRapport) {
    bool quitte = false;
    conduite.messages.sur_question = [&](const QString&) -> QString {
        travail.arreter_pour_quitter();
        quitte = true;
        return "OK";
    };
    travail.ouvre(parametres({"", "7", "", "1", "2", true}, tab_utf8_lf, test::code_39(false)));
    conduite.commence(travail);
    ASSERT_TRUE(conduite.fil.pompe_jusqua([&] { return quitte; }));
    essais::messages_factices messages;
    messages.sur_question = test::poursuit;
    EXPECT_EQ(travail.valeur_a_memoriser_en_quittant(messages), "9");
    EXPECT_TRUE(messages.montres.empty());
    EXPECT_EQ(test::octets(sortie()), "7\t*7*\n8\t*8*");
}

TEST_F(TravailCreation, EchecDEcriture) {
    auto p = parametres({"", "1", "", "1", "5", true}, tab_utf8_lf, test::code_39(false));
    p.fichier_sortie = dossier.filePath("absent/Veldarix_result.txt");
    travail.ouvre(std::move(p));
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(travail.bilan().comptes.nb_lignes, 0);
    EXPECT_EQ(dernier_dialogue(), messages_travaux::erreur_ecriture);
    EXPECT_EQ(travail.bilan().valeur_variable_finale, ""); // nothing memorised
    EXPECT_TRUE(conduite.fin_vue);
}

TEST_F(TravailCreation, ExceptionDansLeTravail) {
    test::ecrit_octets(sortie(), "ancien");
    auto p = parametres({"", "1", "", "1", "5", true}, tab_utf8_lf, test::code_39(false));
    p.transcripteur = refuse({U"3"}, test::transcripteur_piege::effet::exception);
    travail.ouvre(std::move(p));
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_TRUE(travail.exception());
    EXPECT_TRUE(conduite.fin_vue);
    EXPECT_EQ(dernier_dialogue(), messages_travaux::erreur_inattendue);
    EXPECT_EQ(test::octets(sortie()), "ancien");
    EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"Veldarix_result.txt"}));
    EXPECT_EQ(travail.bilan().valeur_variable_finale, "");
}

TEST_F(TravailCreation, CreationTueeEnCoursDeTravail) {
    const QString chemin = sortie();
    test::enfant_travail enfant({"creation", chemin});
    ASSERT_TRUE(enfant.attend_question());
    ASSERT_EQ(test::noms_dans(dossier.path()).size(), 1); // the temporary file only
    ASSERT_FALSE(QFile::exists(chemin));
    enfant.tue();
    EXPECT_FALSE(QFile::exists(chemin));
}

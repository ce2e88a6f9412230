// The file transcription job run as its pane runs it, on fixture files in five encodings and three line
// ends: results compared byte for byte with expected files and read back by Python's csv module, the
// questions, cancel and quit, and the failures.
#include "conduite_travail.hpp"
#include "fichiers_essai.hpp"
#include "tests/support/impression_qt.hpp"
#include "transcripteurs_essai.hpp"
#include "ui/file/jobs/messages_travaux.hpp"
#include "ui/file/jobs/travail_transcription.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace veldarix;
using namespace Qt::StringLiterals;
using comptes = csp_partage_un::comptes_fichier;

namespace {

const QString erreur_caractere = QStringLiteral(u"Erreur : présence d'un caractère invalide");
const QString guillemets = QStringLiteral(u"Erreur : guillemets nécessaires");
const options_sortie::options virgule_utf8_lf{44, "Unicode UTF-8", "\n", ArrayPartageStream::si_necessaire};

// The fixtures' six records, as every result holds them: column 2 transcribed in Code 39 with its check
// character, the result added after it, then the check character and the legend.
std::vector<QStringList> enregistrements(const QString& dernier_champ_a1, const QString& dernier_champ_a2,
                                         const QString& dernier_champ_a3) {
    return {{"réf", "code", erreur_caractere, "", "", "libellé"},
            {"A1", "ABC-12", "*ABC-12T*", "T", "*ABC-12T*", dernier_champ_a1},
            {"A2", "abc", erreur_caractere, "", "", dernier_champ_a2},
            {"A3", "HELLO WORLD", "*HELLO_WORLD.*", ".", "*HELLO WORLD.*", dernier_champ_a3},
            {},
            {"A4"}};
}

parametres_transcription parametres(const QString& entree, const QString& codage, std::int64_t delimiteur,
                                    const QString& sortie, const options_sortie::options& options) {
    parametres_transcription p;
    p.fichier_entree = entree;
    p.codage_entree = codage;
    p.delimiteur_entree = delimiteur;
    p.fichier_sortie = sortie;
    p.sortie = options;
    p.colonnes =
        *verifie_prepare_saisies(delimiteur, "2", true, {true, false, true}, {true, true, true}).colonnes;
    p.transcripteur = test::code_39(true);
    return p;
}

class TravailTranscription : public ::testing::Test {
  protected:
    QString sortie() const { return dossier.filePath("resultat.csv"); }
    // The report shown at the end, or empty.
    QString rapport_montre() const {
        const auto& m = conduite.messages;
        for (qsizetype i = 0; i < m.journal.size(); ++i)
            if (m.journal[i].startsWith(u"lien:"))
                return m.montres[i];
        return {};
    }
    QTemporaryDir dossier;
    test::conduite_travail conduite;
    travail_transcription travail{conduite.jauge};
};

} // namespace

TEST_F(TravailTranscription, FichiersDeReferenceDansChaqueCodage) {
    const std::vector<QStringList> attendus =
        enregistrements(u"Vis, tête \"ronde\""_s, "deux\nlignes", "1,5");
    const comptes habituels{7, 2, false, 2, 1, 2, 0};
    struct cas {
        const char* entree;
        const char* codage_choisi;
        std::int64_t delimiteur;
        const char* codage_lu; // the byte-order mark wins over the choice
        options_sortie::options sortie;
        const char* attendu;
        const char* codec_python;
        comptes comptes_attendus;
        std::vector<QStringList> lignes;
    };
    using namespace ArrayPartageStream;
    const cas table[] = {
        {"utf8_bom_pointvirgule_crlf.csv",
         "Mac Roman",
         59,
         "Unicode UTF-8",
         {44, u"Unicode UTF-8 avec entête"_s, "\r\n", si_necessaire},
         "virgule_utf8bom_crlf.csv",
         "utf-8-sig",
         habituels,
         attendus},
        {"cp1252_virgule_lf.csv",
         "Windows Latin 1",
         44,
         "Windows Latin 1",
         {59, "Windows Latin 1", "\r\n", si_necessaire},
         "pointvirgule_cp1252_crlf.csv",
         "cp1252",
         habituels,
         attendus},
        {"macroman_tabulation_cr.txt",
         "Mac Roman",
         9,
         "Mac Roman",
         {9, "Mac Roman", "\r", toujours},
         "tabulation_macroman_cr_toujours.txt",
         "mac_roman",
         habituels,
         attendus},
        {"utf16le_barre_crlf.txt",
         "Unicode UTF-16",
         124,
         "Unicode UTF-16",
         {124, "Unicode UTF-16", "\n", idem_fichier_a_transcrire},
         "barre_utf16_lf_idem.txt",
         "utf-16",
         habituels,
         attendus},
        // "jamais": a field that needs quotes is replaced and counts as a quote error, also on a record
        // whose transcription failed.
        {"utf16be_pointvirgule_lf.csv",
         "Unicode UTF-16",
         59,
         "Unicode UTF-16 inverse (Big Endian)",
         {44, "Unicode UTF-8", "\n", jamais},
         "virgule_utf8_lf_jamais.csv",
         "utf-8",
         {7, 0, false, 2, 1, 1, 3},
         enregistrements(guillemets, guillemets, guillemets)},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.entree);
        conduite.messages.oublie();
        const QString entree = test::fixture(QStringLiteral("entree/") + c.entree);
        ASSERT_EQ(travail.ouvre(parametres(entree, c.codage_choisi, c.delimiteur, sortie(), c.sortie)),
                  QString());
        EXPECT_EQ(travail.encodage_lu(), QString::fromUtf8(c.codage_lu));
        ASSERT_TRUE(conduite.execute(travail));
        EXPECT_EQ(test::octets(sortie()),
                  test::octets(test::fixture(QStringLiteral("attendu/") + c.attendu)));
        EXPECT_EQ(
            test::lit_csv_python(sortie(), c.codec_python, QChar(static_cast<char16_t>(c.sortie.delimiteur))),
            c.lignes);
        EXPECT_EQ(travail.bilan().comptes, c.comptes_attendus);
        EXPECT_TRUE(travail.bilan().sortie_en_place);
        EXPECT_FALSE(rapport_montre().isEmpty());
        EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"resultat.csv"})); // no temporary file left
    }
}

TEST_F(TravailTranscription, RapportEtDroitsDuFichierChoisi) {
    const mode_t masque = ::umask(022);
    ASSERT_EQ(travail.ouvre(parametres(test::fixture("entree/utf8_bom_pointvirgule_crlf.csv"),
                                       "Unicode UTF-8", 59, sortie(), virgule_utf8_lf)),
              QString());
    ASSERT_TRUE(conduite.execute(travail));
    ::umask(masque);
    // The user's default permissions, not rw-rw-rw-.
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(sortie()).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0644u);
    const QString rapport = rapport_montre();
    EXPECT_TRUE(
        rapport.startsWith(u"Transcription d'un fichier de données variables\n\nOpération réalisée en "_s));
    EXPECT_TRUE(
        rapport.endsWith(u"\n\n7 lignes ont été traitées, dont\u00A0:\n- 2 ont été transcrites correctement\n"
                         u"- 2 ont été détectées vierges\n- une a été détectée avec un nombre insuffisant de "
                         u"colonnes\n- 2 ont été détectées en erreur de transcription"_s))
        << rapport.toStdString();
    EXPECT_EQ(conduite.pourcentages.back(), 100);
}

TEST_F(TravailTranscription, ArretSurErreurPoursuiviPartout) {
    auto p = parametres(test::fixture("entree/utf16be_pointvirgule_lf.csv"), "Unicode UTF-16", 59, sortie(),
                        {44, "Unicode UTF-8", "\n", ArrayPartageStream::jamais});
    p.arret_sur_erreur = true;
    ASSERT_EQ(travail.ouvre(std::move(p)), QString());
    ASSERT_TRUE(conduite.execute(travail));
    const QString tete = travail_transcription::rapport_initie();
    std::vector<QString> questions;
    const auto& m = conduite.messages;
    for (qsizetype i = 0; i < m.journal.size(); ++i)
        if (m.journal[i].startsWith(u"boutons:"))
            questions.push_back(m.montres[i]);
    const std::vector<QString> attendues = {
        tete + erreur_caractere + u"\ndans le 2ème enregistrement de la 1ère ligne du fichier !"_s,
        tete + u"Erreur : guillemets nécessaires dans le 6ème enregistrement de la 2ème ligne du fichier !"_s,
        tete + erreur_caractere + u"\ndans le 2ème enregistrement de la 3ème ligne du fichier !"_s,
        tete + u"Erreur : guillemets nécessaires dans le 6ème enregistrement de la 3ème ligne du fichier !"_s,
        tete + u"Erreur : guillemets nécessaires dans le 6ème enregistrement de la 4ème ligne du fichier !"_s,
    };
    EXPECT_EQ(questions, attendues);
    // Answered "Poursuivre" every time: the same file and counts as without the questions.
    EXPECT_EQ(test::octets(sortie()), test::octets(test::fixture("attendu/virgule_utf8_lf_jamais.csv")));
    EXPECT_EQ(travail.bilan().comptes, (comptes{7, 0, false, 2, 1, 1, 3}));
}

// "Annuler" at a question: the record in hand is written, the file is closed whole, no report.
TEST_F(TravailTranscription, ArretOperateurALaQuestion) {
    auto p = parametres(test::fixture("entree/utf8_bom_pointvirgule_crlf.csv"), "Unicode UTF-8", 59, sortie(),
                        virgule_utf8_lf);
    p.arret_sur_erreur = true;
    conduite.messages.reponses = {"Annuler"};
    ASSERT_EQ(travail.ouvre(std::move(p)), QString());
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_TRUE(travail.bilan().arret_operateur);
    EXPECT_EQ(rapport_montre(), QString());
    EXPECT_EQ(test::octets(sortie()),
              QStringLiteral(u"réf,code,%1,,,libellé").arg(erreur_caractere).toUtf8());
}

// Cancel (the pane's "Annuler"): the records done so far stay, closed whole, and the report says the
// quantity was restricted.
TEST_F(TravailTranscription, AnnulationGardeLesEnregistrementsFaits) {
    auto p = parametres(test::fixture("entree/utf8_bom_pointvirgule_crlf.csv"), "Unicode UTF-8", 59, sortie(),
                        virgule_utf8_lf);
    p.arret_sur_erreur = true;
    conduite.messages.sur_question = [this](const QString& ligne) -> QString {
        if (!ligne.startsWith(u"boutons:"))
            return "OK";
        conduite.jauge.arret_premature_demande = true; // pressed while the question was up
        return "Poursuivre";
    };
    ASSERT_EQ(travail.ouvre(std::move(p)), QString());
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(test::octets(sortie()),
              QStringLiteral(u"réf,code,%1,,,libellé").arg(erreur_caractere).toUtf8());
    EXPECT_TRUE(rapport_montre().endsWith(
        u"Une ligne a été traitée (quantité restreinte par annulation opérateur), dont\u00A0:\n"
        u"- aucune n'a été transcrite correctement\n- une a été détectée en erreur de transcription"_s));
    EXPECT_TRUE(conduite.fin_vue);
}

// Quit during the job: the worker is stopped at its question, skips its report and has closed the file
// whole when the quit goes on.
TEST_F(TravailTranscription, QuitterPendantUneQuestion) {
    auto p = parametres(test::fixture("entree/utf8_bom_pointvirgule_crlf.csv"), "Unicode UTF-8", 59, sortie(),
                        virgule_utf8_lf);
    p.arret_sur_erreur = true;
    bool quitte = false;
    conduite.messages.sur_question = [&](const QString&) -> QString {
        travail.arreter_pour_quitter();
        quitte = true;
        return "Poursuivre";
    };
    ASSERT_EQ(travail.ouvre(std::move(p)), QString());
    conduite.commence(travail);
    ASSERT_TRUE(conduite.fil.pompe_jusqua([&] { return quitte; }));
    EXPECT_TRUE(travail.fini());
    EXPECT_FALSE(conduite.jauge.run_en_cours());
    EXPECT_EQ(conduite.messages.montres.size(), 1u); // the question only: no report during the quit
    EXPECT_EQ(test::octets(sortie()),
              QStringLiteral(u"réf,code,%1,,,libellé").arg(erreur_caractere).toUtf8());
    EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"resultat.csv"}));
}

TEST_F(TravailTranscription, TranscriptionPartielle) {
    auto p = parametres(test::fixture("entree/cp1252_virgule_lf.csv"), "Windows Latin 1", 44, sortie(),
                        virgule_utf8_lf);
    p.nb_lignes_a_transcrire = 2;
    p.quantite_restreinte = true;
    ASSERT_EQ(travail.ouvre(std::move(p)), QString());
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(travail.bilan().comptes, (comptes{2, 1, true, 0, 0, 1, 0}));
    EXPECT_EQ(test::lit_csv_python(sortie(), "utf-8", ','),
              (std::vector<QStringList>{
                  {"réf", "code", erreur_caractere, "", "", "libellé"},
                  {"A1", "ABC-12", "*ABC-12T*", "T", "*ABC-12T*", u"Vis, tête \"ronde\""_s}}));
    EXPECT_EQ(conduite.pourcentages.back(), 100); // by records against the two asked
}

// A single-column file: blank lines are kept as blank lines, or transcribed as empty data and counted as
// errors when "Erreur sur donnée vierge" is ticked; the result replaces the field or follows it.
TEST_F(TravailTranscription, LignesViergesEtColonneUnique) {
    const QString entree = dossier.filePath("mono.txt");
    test::ecrit_octets(entree, "ABC\n\nDEF\n");
    const QString vide = QStringLiteral(u"Erreur : nombre de caractères invalide");
    struct cas {
        bool erreur_sur_vierge, ajout;
        QByteArray attendu;
        comptes comptes_attendus;
    };
    const cas table[] = {
        {false, true, "ABC;*ABC*\n\nDEF;*DEF*\n", {4, 2, false, 2, 0, 0, 0}},
        {true, false, "*ABC*\n" + vide.toUtf8() + "\n*DEF*\n" + vide.toUtf8(), {4, 2, false, 0, 0, 2, 0}},
    };
    for (const cas& c : table) {
        auto p = parametres(entree, "Unicode UTF-8", 0, sortie(),
                            {59, "Unicode UTF-8", "\n", ArrayPartageStream::jamais});
        p.colonnes = *verifie_prepare_saisies(0, {}, c.ajout, {}, {}).colonnes;
        p.erreur_sur_vierge = c.erreur_sur_vierge;
        p.transcripteur = test::code_39(false);
        ASSERT_EQ(travail.ouvre(std::move(p)), QString());
        ASSERT_TRUE(conduite.execute(travail));
        EXPECT_EQ(test::octets(sortie()), c.attendu);
        EXPECT_EQ(travail.bilan().comptes, c.comptes_attendus);
    }
}

// A record too long for its encoding, stopped at the reader's question: not written cut short; the job
// ends with the records before it, reported as a restricted quantity.
TEST_F(TravailTranscription, EnregistrementTropLongArreteParLUtilisateur) {
    const QString entree = dossier.filePath("long.csv");
    test::ecrit_octets(entree, "A;ABC\nB;" + QByteArray(25000, 'X') + "\nC;DEF\n");
    conduite.messages.reponses = {"Annuler"};
    ASSERT_EQ(travail.ouvre(parametres(entree, "Unicode UTF-8", 59, sortie(), virgule_utf8_lf)), QString());
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_TRUE(conduite.messages.montres[0].startsWith("10000 caractères"));
    EXPECT_EQ(test::octets(sortie()), "A,ABC,*ABCX*,X,*ABCX*");
    EXPECT_EQ(travail.bilan().comptes, (comptes{1, 1, true, 0, 0, 0, 0}));
    EXPECT_TRUE(rapport_montre().endsWith(
        u"Une ligne a été traitée correctement (quantité restreinte par annulation opérateur)"_s));
}

// A data file that cannot be read, at its opening or at its first read: the error alone is reported, no
// record is counted and the file chosen for the results is left as it was.
TEST_F(TravailTranscription, ErreurDeLecture) {
    for (const QString& entree : {QStringLiteral("/proc/self/mem"), dossier.filePath("absent.csv")}) {
        SCOPED_TRACE(entree.toStdString());
        conduite.messages.oublie();
        test::ecrit_octets(sortie(), "ancien");
        ASSERT_EQ(travail.ouvre(parametres(entree, "Unicode UTF-8", 59, sortie(), virgule_utf8_lf)),
                  QString());
        ASSERT_TRUE(conduite.execute(travail));
        EXPECT_EQ(travail.bilan().comptes.nb_lignes, 0);
        EXPECT_EQ(travail.bilan().erreur, messages_travaux::erreur_lecture);
        EXPECT_EQ(rapport_montre(),
                  travail_transcription::rapport_initie() + messages_travaux::erreur_lecture);
        EXPECT_EQ(test::octets(sortie()), "ancien");
        EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"resultat.csv"}));
    }
}

TEST_F(TravailTranscription, ErreurDEcriture) {
    const QString sans_dossier = dossier.filePath("absent/resultat.csv");
    ASSERT_EQ(travail.ouvre(parametres(test::fixture("entree/cp1252_virgule_lf.csv"), "Windows Latin 1", 44,
                                       sans_dossier, virgule_utf8_lf)),
              QString());
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_EQ(travail.bilan().comptes.nb_lignes, 0);
    EXPECT_EQ(rapport_montre(), travail_transcription::rapport_initie() + messages_travaux::erreur_ecriture);
    EXPECT_TRUE(conduite.fin_vue);
}

// The data file as result file, by its name or by a link: refused before anything starts.
TEST_F(TravailTranscription, SortieEgaleEntreeRefusee) {
    const QString entree = dossier.filePath("donnees.csv");
    ASSERT_TRUE(QFile::copy(test::fixture("entree/cp1252_virgule_lf.csv"), entree));
    ASSERT_TRUE(QFile::link(entree, dossier.filePath("lien.csv")));
    for (const QString& sortie_choisie : {entree, dossier.filePath("lien.csv")})
        EXPECT_EQ(travail.ouvre(parametres(entree, "Windows Latin 1", 44, sortie_choisie, virgule_utf8_lf)),
                  messages_travaux::sortie_egale_entree);
    EXPECT_EQ(test::octets(entree), test::octets(test::fixture("entree/cp1252_virgule_lf.csv")));
    EXPECT_FALSE(conduite.jauge.run_en_cours());
}

// An unforeseen failure inside the job: the files are closed, nothing replaces the file chosen, the user is
// told and the job ends the usual way, so the panes unlock.
TEST_F(TravailTranscription, ExceptionDansLeTravail) {
    test::ecrit_octets(sortie(), "ancien");
    auto p = parametres(test::fixture("entree/utf8_bom_pointvirgule_crlf.csv"), "Unicode UTF-8", 59, sortie(),
                        virgule_utf8_lf);
    p.transcripteur = std::make_unique<test::transcripteur_piege>(
        std::vector<std::u32string>{U"HELLO WORLD"}, test::transcripteur_piege::effet::exception);
    ASSERT_EQ(travail.ouvre(std::move(p)), QString());
    ASSERT_TRUE(conduite.execute(travail));
    EXPECT_TRUE(travail.exception());
    EXPECT_TRUE(conduite.fin_vue);
    ASSERT_FALSE(conduite.messages.montres.empty());
    EXPECT_EQ(conduite.messages.montres.back(), messages_travaux::erreur_inattendue);
    EXPECT_EQ(test::octets(sortie()), "ancien");
    EXPECT_EQ(test::noms_dans(dossier.path()), QStringList({"resultat.csv"}));
}

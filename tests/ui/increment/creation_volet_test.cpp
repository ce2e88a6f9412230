// The pane of incremented barcodes driven as a user drives it: the template typed, each output option
// chosen in its menu, the file created and compared byte for byte with the expected text and read back by
// Python's csv module; the checks with the trial of the first and last lines before the save dialog; the
// next value memorised, kept across a restart and where the next job starts; cancel and quit that keep
// the lines done closed whole and still offer the next value.
#include "foundation/preferences_dictionnaire.hpp"
#include "tests/support/impression_qt.hpp"
#include "ui/increment/outils_creation.hpp"

#include <QRegularExpression>

#include <utility>

using namespace veldarix;
using namespace Qt::StringLiterals;

namespace {

// The bytes of a text in the encoding of that name (the texts below are ASCII but for their line ends).
QByteArray encode(const QString& texte, const QString& codage) {
    const QByteArray le(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
    if (codage == "Unicode UTF-16")
        return QByteArray("\xFF\xFE") + le;
    if (codage == u"Unicode UTF-16 sans entête")
        return le;
    if (codage == u"Unicode UTF-8 avec entête")
        return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
    return texte.toUtf8();
}

const QString annulation = u" (quantité restreinte par annulation opérateur)"_s;

} // namespace

class CreationVolet : public test::VoletCreation {
  protected:
    void modele(const QString& gauche, const QString& variable, const QString& droite,
                const QString& increment, const QString& nb_lignes) {
        tape("tf_gauche", gauche);
        tape("tf_variable", variable);
        tape("tf_droite", droite);
        tape("tf_increment", increment);
        tape("tf_nb_lignes", nb_lignes);
    }
    // Every line of a file of "LOT-nnnnnnn" lines is whole and in order from LOT-0000001; their number.
    std::int64_t lignes_entieres(const QString& chemin) const {
        const QString texte = QString::fromUtf8(test::octets(chemin));
        if (texte.isEmpty())
            return 0;
        const QStringList lignes = texte.split(u'\n');
        static const QRegularExpression forme(u"^LOT-(\\d{7})\\t\\*LOT-\\d{7}.\\*$"_s);
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const auto m = forme.match(lignes[i]);
            if (!m.hasMatch() || m.captured(1).toLongLong() != i + 1) {
                ADD_FAILURE() << "ligne " << i + 1 << ": " << lignes[i].toStdString();
                return -1;
            }
        }
        return lignes.size();
    }
    // A job of many lines, running.
    void lance_long() {
        modele("LOT-", "0000001", "", "1", "9999999");
        choisit("popup_codage_final", "Unicode UTF-8"); // past Windows Latin 1, which gave CR LF
        choisit_fin_ligne("MacOS X / Unix (ascii 10)");
        coche("cb_memoriser_derniere_valeur", true);
        a_enregistrer = dossier.filePath("long.txt");
        QTest::mouseClick(controle("bt_creer"), Qt::LeftButton);
        ASSERT_TRUE(test::attend([this] { return volet->jt_creer().valeur > 150000; }));
    }
};

// Six files, between them every delimiter, encoding, line end, quoting mode and several extra columns:
// each is the expected text, in the expected bytes, and Python's csv module reads the records back.
TEST_F(CreationVolet, CreeLesFichiersDeChaqueOption) {
    struct cas {
        QString gauche, variable, droite, increment, nb_lignes;
        QString delimiteur, codage, fin_ligne, guillemets;
        csp_partage_deux::colonnes colonnes;
        QString attendu;
        std::vector<QStringList> enregistrements;
        const char* codec_python; // none where csv has no reader for the line end (U+2028, U+2029)
        QChar delimiteur_python;
    };
    const cas table[] = {
        {"LOT-",
         "0098",
         "",
         "1",
         "3",
         "tabulation (*.txt)",
         "Mac Roman",
         "MacOS X / Unix (ascii 10)",
         "jamais",
         {},
         u"LOT-0098\t*LOT-0098+*\nLOT-0099\t*LOT-0099%*\nLOT-0100\t*LOT-0100P*"_s,
         {{"LOT-0098", "*LOT-0098+*"}, {"LOT-0099", "*LOT-0099%*"}, {"LOT-0100", "*LOT-0100P*"}},
         "mac_roman",
         u'\t'},
        {"A",
         "7",
         "Z",
         "5",
         "3",
         "point-virgule (*.csv)",
         "Windows Latin 1",
         "Windows (ascii 13 ascii 10)",
         u"si nécessaire"_s,
         {true, false, true},
         u"A7Z;*A7Z9*;9;*A7Z9*\r\nA12Z;*A12Z5*;5;*A12Z5*\r\nA17Z;*A17ZA*;A;*A17ZA*"_s,
         {{"A7Z", "*A7Z9*", "9", "*A7Z9*"},
          {"A12Z", "*A12Z5*", "5", "*A12Z5*"},
          {"A17Z", "*A17ZA*", "A", "*A17ZA*"}},
         "cp1252",
         u';'},
        {"N ",
         "0",
         "",
         "10",
         "2",
         "virgule (*.csv)",
         "Unicode UTF-8",
         "MacOS 9 (ascii 13)",
         "toujours",
         {false, true, false},
         u"\"N 0\",\"*N_0I*\",\"N 0I\"\r\"N 10\",\"*N_10J*\",\"N 10J\""_s,
         {{"N 0", "*N_0I*", "N 0I"}, {"N 10", "*N_10J*", "N 10J"}},
         "utf-8",
         u','},
        {"",
         "9",
         "",
         "1",
         "3",
         "barre verticale (*.txt)",
         u"Unicode UTF-8 avec entête"_s,
         "Unicode (U+2028) fin de ligne",
         u"si nécessaire"_s,
         {true, true, true},
         u"9|*99*|9|99|*99*\u202810|*101*|1|101|*101*\u202811|*112*|2|112|*112*"_s,
         {},
         nullptr,
         u'|'},
        {"X",
         "00",
         "",
         "999",
         "2",
         "tabulation (*.txt)",
         "Unicode UTF-16",
         "Unicode (U+2029) fin de paragraphe",
         "toujours",
         {true, false, false},
         u"\"X00\"\t\"*X00X*\"\t\"X\"\u2029\"X999\"\t\"*X999H*\"\t\"H\""_s,
         {},
         nullptr,
         u'\t'},
        {"",
         "0000",
         "-B",
         "1",
         "2",
         "point-virgule (*.csv)",
         u"Unicode UTF-16 sans entête"_s,
         "Windows (ascii 13 ascii 10)",
         "jamais",
         {true, true, false},
         u"0000-B;*0000-B4*;4;0000-B4\r\n0001-B;*0001-B5*;5;0001-B5"_s,
         {{"0000-B", "*0000-B4*", "4", "0000-B4"}, {"0001-B", "*0001-B5*", "5", "0001-B5"}},
         "utf-16-le",
         u';'},
    };
    int numero = 0;
    for (const cas& c : table) {
        SCOPED_TRACE(c.attendu.toStdString());
        alertes.vues.clear();
        modele(c.gauche, c.variable, c.droite, c.increment, c.nb_lignes);
        choisit("popup_delimiteur_final", c.delimiteur);
        choisit("popup_codage_final", c.codage);
        choisit_fin_ligne(c.fin_ligne);
        choisit("popup_guillemets", c.guillemets);
        colonnes(c.colonnes.checksum, c.colonnes.reel, c.colonnes.legende);
        // What the user sees before creating: the first and the last data to code.
        EXPECT_EQ(texte("tf_tout_premier"),
                  c.enregistrements.empty() ? texte("tf_tout_premier") : c.enregistrements.front().front());
        if (numero == 0)
            test::enregistre(principale->w, "volet_pret");
        const QString fichier = dossier.filePath(QStringLiteral("resultat_%1.txt").arg(++numero));
        cree(fichier);
        EXPECT_EQ(nom_propose.left(15), "Veldarix_result");
        EXPECT_EQ(test::octets(fichier), encode(c.attendu, c.codage));
        if (c.codec_python != nullptr) {
            EXPECT_EQ(test::lit_csv_python(fichier, c.codec_python, c.delimiteur_python), c.enregistrements);
        }
        EXPECT_TRUE(rapport().contains(u"ont été créées correctement"_s)) << rapport().toStdString();
        EXPECT_EQ(texte("tf_variable"), c.variable); // nothing memorised
        EXPECT_FALSE(volet->jt_creer().isVisible());
    }
    EXPECT_EQ(test::noms_dans(dossier.path()).size(), 6); // no temporary file left
}

// The checks come before the save dialog, in their order, each with its message and its field; the trial
// of the first and last lines refuses data the symbology cannot code and selects the character at fault.
TEST_F(CreationVolet, VerificationsAvantLeTravail) {
    struct cas {
        QString gauche, variable, increment, nb_lignes;
        QString debut_message;
        const char* champ;
    };
    const cas table[] = {
        {"", "", "", "", u"Erreur, la saisie d'une variable numérique initiale est obligatoire !"_s,
         "tf_variable"},
        {"", "1", "0", "5", u"Erreur, la saisie d'un incrément numérique non nul est obligatoire !"_s,
         "tf_increment"},
        {"", "1", "1", "0", u"Erreur, la saisie d'un nombre non nul de lignes à générer est obligatoire !"_s,
         "tf_nb_lignes"},
        {"Ab", "1", "1", "5", u"Erreur dans l'information à coder de la première valeur !\n\n"_s,
         "tf_tout_premier"},
    };
    // A picture of the first refusal, as the user sees it.
    alertes.choix = [](const test::repondeur_alertes::alerte& a) {
        static bool vue = false;
        if (!std::exchange(vue, true))
            test::enregistre(w_alerte::instance(), "refus_variable");
        return a.boutons.value(0);
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.champ);
        alertes.vues.clear();
        tape("tf_gauche", c.gauche);
        if (!c.variable.isEmpty())
            modele(c.gauche, c.variable, "", c.increment, c.nb_lignes);
        QTest::mouseClick(controle("bt_creer"), Qt::LeftButton);
        ASSERT_TRUE(test::attend([this] { return !alertes.vues.empty(); }));
        EXPECT_TRUE(alertes.vues.front().texte.startsWith(c.debut_message))
            << alertes.vues.front().texte.toStdString();
        EXPECT_EQ(principale->w.focusWidget(), controle(c.champ)) << c.champ;
    }
    // The offending character of the first data, the lower-case b, is selected.
    EXPECT_EQ(controle<QLineEdit>("tf_tout_premier")->selectedText(), "b");
    EXPECT_EQ(demandes_enregistrement, 0);

    // EAN-13: the first line codes, the last (a thirteenth digit that is no check digit) does not.
    transcription_partage::numero_codage_appli = 1;
    alertes.vues.clear();
    modele("376", "999999998", "", "1", "3");
    EXPECT_EQ(texte("tf_tout_dernier"), "3761000000000");
    QTest::mouseClick(controle("bt_creer"), Qt::LeftButton);
    ASSERT_TRUE(test::attend([this] { return !alertes.vues.empty(); }));
    EXPECT_TRUE(alertes.vues.front().texte.startsWith(
        u"Erreur dans l'information à coder de la dernière valeur !"_s));
    EXPECT_EQ(principale->w.focusWidget(), controle("tf_tout_dernier"));

    // A save dialog cancelled: nothing starts, the pane stays as it was.
    transcription_partage::numero_codage_appli = 3;
    modele("LOT-", "1", "", "1", "2");
    a_enregistrer.clear();
    QTest::mouseClick(controle("bt_creer"), Qt::LeftButton);
    EXPECT_EQ(demandes_enregistrement, 1);
    EXPECT_TRUE(au_repos());
    EXPECT_EQ(test::noms_dans(dossier.path()).size(), 0);
}

// The value after the last line becomes the start value, is saved with the settings, comes back at the
// next start, and the next job begins there; a value the field could not hold is refused before the job.
TEST_F(CreationVolet, ValeurSuivanteMemoriseeAuDelaDUnRedemarrage) {
    modele("LOT-", "0098", "", "1", "3");
    coche("cb_memoriser_derniere_valeur", true);
    cree(dossier.filePath("premier.txt"));
    EXPECT_EQ(texte("tf_variable"), "0101");
    EXPECT_EQ(texte("tf_tout_premier"), "LOT-0101");
    EXPECT_EQ(texte("tf_tout_dernier"), "LOT-0103");
    preferences::dictionnaire_parametres.clear();
    volet->import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    const auto preferences = preferences::dictionnaire_parametres;

    ouvre_fenetre(); // the program starts again with its preferences
    preferences::dictionnaire_parametres = preferences;
    volet->import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    volet->maj_depuis(mot_maj::pref);
    EXPECT_EQ(texte("tf_variable"), "0101");
    cree(dossier.filePath("second.txt"));
    EXPECT_EQ(test::octets(dossier.filePath("second.txt")),
              "LOT-0101\t*LOT-0101Q*\nLOT-0102\t*LOT-0102R*\nLOT-0103\t*LOT-0103S*");
    EXPECT_EQ(texte("tf_variable"), "0104");
    test::enregistre(principale->w, "volet_valeur_memorisee");

    // 999999998 and 3 lines: the next value, 1000000001, would not fit nine digits.
    alertes.vues.clear();
    tape("tf_variable", "999999998");
    cree(dossier.filePath("trop.txt"));
    ASSERT_FALSE(alertes.vues.empty());
    EXPECT_TRUE(alertes.vues.front().texte.contains(u"1000000001"_s));
    EXPECT_EQ(principale->w.focusWidget(), controle("tf_nb_lignes"));
    EXPECT_FALSE(QFile::exists(dossier.filePath("trop.txt")));
    // Without the memorisation the same job runs.
    coche("cb_memoriser_derniere_valeur", false);
    cree(dossier.filePath("trop.txt"));
    EXPECT_TRUE(QFile::exists(dossier.filePath("trop.txt")));
    preferences::dictionnaire_parametres.clear();
}

// "Annuler" during a long job: the lines done are all in the file, whole; the report says the quantity
// was restricted; the next value is offered "malgré l'annulation" and, accepted, follows the last line.
TEST_F(CreationVolet, AnnulerGardeLesLignesFaites) {
    lance_long();
    EXPECT_TRUE(volet->jt_creer().isVisible());
    EXPECT_TRUE(controle("bt_enregistrer_restaurer")->isHidden());
    EXPECT_FALSE(verrous_codage.empty());
    test::enregistre(principale->w, "volet_en_cours");
    QTest::mouseClick(controle("bt_annuler"), Qt::LeftButton);
    ASSERT_TRUE(test::attend([this] { return au_repos(); }, 30000));
    const std::int64_t n = lignes_entieres(dossier.filePath("long.txt"));
    ASSERT_GT(n, 0);
    EXPECT_LT(n, 9999999);
    ASSERT_FALSE(alertes.vues.empty());
    const QString question = alertes.vues.back().texte;
    EXPECT_TRUE(question.contains(annulation));
    EXPECT_TRUE(
        question.endsWith(QStringLiteral(u"soit %1, malgré l'annulation ?").arg(n + 1, 7, 10, QChar(u'0'))))
        << question.toStdString();
    EXPECT_EQ(texte("tf_variable"), QStringLiteral("%1").arg(n + 1, 7, 10, QChar(u'0')));
    test::enregistre(principale->w, "volet_apres_annulation");
}

// Quit during a job: "Annuler" keeps the job going; "Fermer et quitter" stops it, the file is closed
// whole, and the next value, offered on the spot, goes into the field before the settings are saved.
TEST_F(CreationVolet, QuitterPendantLeTravail) {
    lance_long();
    alertes.choix = [](const test::repondeur_alertes::alerte&) { return u"Annuler"_s; };
    EXPECT_FALSE(volet->quitter());
    EXPECT_TRUE(volet->jt_creer().run_en_cours());
    alertes.choix = [](const test::repondeur_alertes::alerte& a) {
        return a.boutons.contains("Fermer et quitter") ? u"Fermer et quitter"_s : u"OK"_s;
    };
    EXPECT_TRUE(volet->quitter());
    EXPECT_FALSE(volet->jt_creer().run_en_cours());
    const std::int64_t n = lignes_entieres(dossier.filePath("long.txt"));
    ASSERT_GT(n, 0);
    EXPECT_TRUE(alertes.vues.back().texte.endsWith(u", malgré l'annulation ?"_s));
    EXPECT_EQ(texte("tf_variable"), QStringLiteral("%1").arg(n + 1, 7, 10, QChar(u'0')));
    preferences::dictionnaire_parametres.clear();
    volet->import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    EXPECT_EQ(preferences::dictionnaire_parametres.at("creer_fichier_tf_variable"),
              QStringLiteral("%1").arg(n + 1, 7, 10, QChar(u'0')));
    preferences::dictionnaire_parametres.clear();
}

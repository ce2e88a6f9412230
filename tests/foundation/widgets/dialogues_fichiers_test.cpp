/*
 * Checks the functions that ask the user for a file or a folder, in two ways. The first fixture
 * installs callbacks that log each request and return a scripted answer, so the tests can inspect
 * titles, filters, start folders, refusal messages and remembered folders without a window. The
 * second leaves the choosers unset and drives real Qt dialogs from a timer. The remembered
 * folders, the installed callbacks and the message receiver are global state, so both fixtures
 * reset what they set, before and after a test.
 */
#include "foundation/widgets/dialogues_fichiers.hpp"

#include "tests/support/factices.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace veldarix::bibliotheque;

namespace {

// Fake dialogs that record what they were asked and answer what the test scripted.
class dialogues : public testing::Test {
  protected:
    void SetUp() override {
        dossiers() = {};
        documents = racine.filePath("Documents");
        QDir().mkpath(documents);
        interface_dialogues fausse;
        // Reads reponse when the dialog is asked for, not when it is installed, so a test can
        // change the answer between two calls. An empty answer plays a cancelled dialog.
        const auto repond = [this](const demande_dialogue& demande) {
            demandes.push_back(demande);
            return reponse;
        };
        fausse.choisit_fichier_a_lire = repond;
        fausse.choisit_fichier_a_enregistrer = repond;
        fausse.choisit_dossier = repond;
        fausse.dossier_documents = [this] { return documents; };
        definit_interface_dialogues(fausse);
        veldarix::installe_messages(&recepteur);
    }
    void TearDown() override {
        veldarix::installe_messages(nullptr);
        // The installed callbacks capture this fixture, so they must be gone before it is
        // destroyed.
        definit_interface_dialogues({});
        dossiers() = {};
    }

    QString dossier(const QString& nom) {
        QDir().mkpath(racine.filePath(nom));
        return racine.filePath(nom);
    }
    // Leaves an empty file on disk and returns its path. The parent folder must exist already, so
    // call dossier() first for a nested name.
    QString fichier(const QString& nom) {
        QFile f(racine.filePath(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return racine.filePath(nom);
    }
    // Needs at least one recorded request, since back() on an empty vector is undefined.
    const demande_dialogue& derniere() const { return demandes.back(); }

    QTemporaryDir racine;
    QString documents;
    QString reponse;
    std::vector<demande_dialogue> demandes;
    veldarix::essais::messages_factices recepteur;
    // An alias of the receiver's list, so it must stay declared after recepteur, which members
    // initialise in order.
    QStringList& messages = recepteur.montres;
};

// Extensions are separated by semicolons. The whole list makes the filter, here "*.csv *.txt",
// while the first one alone completes a proposed name.
const type_fichier csv{QStringLiteral("CSV Text"), QStringLiteral(".csv;.txt")};
const type_fichier etat{QStringLiteral("Veldarix"), QStringLiteral(".veldarix")};

TEST_F(dialogues, premier_dialogue_dans_documents) {
    // With nothing remembered, even an empty or unknown kind must give the documents folder.
    for (const char* sorte : {"lecture", "ecriture", "courant", "", "autre"}) {
        EXPECT_EQ(get_dossier(sorte), documents) << sorte;
    }
}

TEST_F(dialogues, lecture_se_souvient_du_dossier) {
    const QString donnees = dossier("donnees");
    reponse = fichier("donnees/clients.csv");
    EXPECT_EQ(get_read_fichier(nullptr, csv, "lecture", ""), reponse);
    EXPECT_EQ(derniere().titre, "Veldarix");
    EXPECT_EQ(derniere().invite, QString::fromUtf8("Sélectionnez le fichier à ouvrir !"));
    EXPECT_EQ(derniere().filtre, "CSV Text (*.csv *.txt)");
    EXPECT_EQ(derniere().dossier_initial, documents);

    reponse.clear(); // cancelled
    // The start folder comes from the previous, successful call, and cancelling must not erase it.
    // Without a type the filter is empty, and a prompt that is given replaces the default one.
    EXPECT_EQ(get_read_fichier(nullptr, std::nullopt, "lecture", "Un fichier ?"), "");
    EXPECT_EQ(derniere().dossier_initial, donnees);
    EXPECT_EQ(derniere().invite, "Un fichier ?");
    EXPECT_EQ(derniere().filtre, "");
    EXPECT_EQ(get_dossier("courant"), donnees);
    EXPECT_EQ(get_dossier("ecriture"), donnees); // falls back on the current folder
}

TEST_F(dialogues, la_sorte_de_dossier_se_lit_sans_egard_a_la_casse) {
    // Three different folders, so that a kind matched wrongly, or falling back on the current
    // folder, would show.
    dossiers().lecture = dossier("lus");
    dossiers().ecriture = dossier("ecrits");
    dossiers().courant = dossier("courant");
    EXPECT_EQ(get_dossier("Lecture"), dossiers().lecture);
    EXPECT_EQ(get_dossier("ECRITURE"), dossiers().ecriture);
    EXPECT_EQ(get_dossier("Courant"), dossiers().courant);
}

TEST_F(dialogues, fichier_absent_refuse_mais_son_dossier_retenu) {
    const QString ailleurs = dossier("ailleurs");
    // The folder exists but the file does not. The choice is refused with a message, yet both
    // remembered folders move, so the next dialog opens where the user was looking.
    reponse = ailleurs + "/absent.csv";
    EXPECT_EQ(get_read_fichier(nullptr, std::nullopt, "lecture", ""), "");
    EXPECT_EQ(messages,
              QStringList({QString::fromUtf8("Fichier interdit en lecture !\n\nOuverture annulée !")}));
    EXPECT_EQ(dossiers().courant, ailleurs);
    EXPECT_EQ(dossiers().lecture, ailleurs);
}

TEST_F(dialogues, dossier_disparu_repli_sur_le_courant_puis_documents) {
    // A remembered folder counts only while it exists. First "lecture" is gone and the current
    // folder answers; then both are gone and the documents folder does.
    dossiers().lecture = racine.filePath("disparu");
    dossiers().courant = dossier("courant");
    EXPECT_EQ(get_dossier("lecture"), dossiers().courant);
    dossiers().courant = racine.filePath("disparu aussi");
    EXPECT_EQ(get_dossier("lecture"), documents);
    EXPECT_EQ(get_dossier("ecriture"), documents);
}

// The default name gets the first extension of the type only when it does not end with it already.
TEST_F(dialogues, nom_propose_a_l_enregistrement) {
    // The comparison ignores case, so "RESULTATS.CSV" stays as it is. It looks at the first
    // extension alone: "resultats.txt" gains ".csv" although the type also lists ".txt". An empty
    // name becomes "sans titre", and an empty extension adds nothing.
    const struct {
        const char* nom;
        type_fichier type;
        const char* propose;
    } cas[] = {
        {"etat", etat, "etat.veldarix"},         {"", csv, "sans titre.csv"},
        {"", {"Texte", ""}, "sans titre"},       {"resultats.csv", csv, "resultats.csv"},
        {"RESULTATS.CSV", csv, "RESULTATS.CSV"}, {"resultats.txt", csv, "resultats.txt.csv"},
    };
    for (const auto& c : cas) {
        // The scripted answer is empty, so each call ends as cancelled; what matters is the
        // request it recorded.
        get_save_fichier(nullptr, c.type, "ecriture", c.nom);
        EXPECT_EQ(derniere().nom_propose, c.propose) << c.nom;
    }
    EXPECT_EQ(derniere().invite,
              QString::fromUtf8("Choisissez un répertoire et un nom pour le fichier à enregistrer !"));
    EXPECT_EQ(derniere().titre, "Veldarix");
}

TEST_F(dialogues, enregistrement_accepte_et_retenu) {
    const QString sorties = dossier("sorties");
    reponse = sorties + "/nouveau.csv";
    EXPECT_EQ(get_save_fichier(nullptr, csv, "ecriture", "nouveau"), reponse);
    EXPECT_EQ(dossiers().ecriture, sorties);
    EXPECT_EQ(dossiers().courant, sorties);
    // Saving moves the writing and current folders but leaves the reading one alone.
    EXPECT_EQ(dossiers().lecture, "");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(dialogues, enregistrement_dans_un_dossier_absent_refuse) {
    reponse = racine.filePath("absent/nouveau.csv");
    EXPECT_EQ(get_save_fichier(nullptr, csv, "ecriture", ""), "");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QString::fromUtf8("Erreur !\n\nLe répertoire choisi est protégé en écriture")));
    // The current folder follows even a refused choice, whereas the writing folder changes only
    // once the choice is accepted.
    EXPECT_EQ(dossiers().courant, racine.filePath("absent"));
    EXPECT_EQ(dossiers().ecriture, "");
}

TEST_F(dialogues, enregistrement_sur_un_fichier_protege_refuse) {
    // The child process has another effective user, so it skips this branch and runs the real
    // check below; there is no endless relaunch.
    if (::geteuid() == 0) {
        // Permissions do not bind the superuser: this case runs again as the user "nobody", in a home
        // of its own, and its result decides.
        QTemporaryDir foyer;
        ASSERT_TRUE(foyer.isValid());
        // The temporary folder belongs to the superuser, so the child could not write in its home
        // without this change of owner.
        ASSERT_EQ(::chown(QFile::encodeName(foyer.path()).constData(), 65534, 65534), 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* variable :
             {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            env.insert(variable, foyer.path());
        // The child's own QTemporaryDir is created under TMPDIR, which must therefore be a place
        // it can write to.
        env.insert("TMPDIR", foyer.path());
        QProcess ordinaire;
        ordinaire.setProcessEnvironment(env);
        ordinaire.setWorkingDirectory(foyer.path());
        ordinaire.setProcessChannelMode(QProcess::MergedChannels);
        ordinaire.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "--",
                                    QCoreApplication::applicationFilePath(),
                                    "--gtest_filter=dialogues.enregistrement_sur_un_fichier_protege_refuse"});
        ASSERT_TRUE(ordinaire.waitForFinished(60000));
        const QByteArray sortie = ordinaire.readAll();
        EXPECT_EQ(ordinaire.exitCode(), 0) << sortie.toStdString();
        // The exit code is not enough: GoogleTest also returns 0 when the filter matches no test,
        // for example after this case is renamed without its filter string.
        EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test.")) << sortie.toStdString();
        return;
    }
    reponse = fichier("protege.csv");
    // Read permission alone makes the existing file impossible to replace by writing into it,
    // which is told apart from an unwritable folder by its own message.
    QFile::setPermissions(reponse, QFile::ReadOwner);
    EXPECT_EQ(get_save_fichier(nullptr, csv, "ecriture", ""), "");
    EXPECT_EQ(messages,
              QStringList({QString::fromUtf8("Erreur !\n\nLe fichier pré-existant est protégé en écriture, "
                                             "il ne sera pas possible de le remplacer\u00A0!\n\nL'opération "
                                             "est annulée !")}));
}

TEST_F(dialogues, enregistrement_sans_type_ne_montre_rien) {
    // Without a type the function gives up before asking, so neither a request nor a message is
    // recorded.
    EXPECT_EQ(get_save_fichier(nullptr, std::nullopt, "ecriture", "x"), "");
    EXPECT_TRUE(demandes.empty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(dialogues, choix_d_un_dossier) {
    reponse = dossier("polices");
    EXPECT_EQ(get_save_folder(nullptr, "courant", "Enregistrer", "", ""), reponse);
    EXPECT_EQ(derniere().bouton, "Enregistrer");
    EXPECT_EQ(derniere().invite,
              QString::fromUtf8("Choisissez un dossier pour le ou les fichiers à enregistrer !"));
    EXPECT_EQ(dossiers().courant, reponse);
    // The kind asked for is "courant", but an accepted folder is remembered for writing as well.
    EXPECT_EQ(dossiers().ecriture, reponse);

    // A copy, not a reference, so it still holds the old folders after the refused call. Unlike a
    // refused file, a refused folder changes neither of them.
    const dossiers_memorises avant = dossiers();
    reponse = racine.filePath("absent");
    EXPECT_EQ(get_save_folder(nullptr, "courant", "", "", "Pas ici !"), "");
    EXPECT_EQ(messages, QStringList({"Pas ici !"}));
    EXPECT_EQ(dossiers().courant, avant.courant);
    EXPECT_EQ(dossiers().ecriture, avant.ecriture);

    reponse.clear();
    EXPECT_EQ(get_save_folder(nullptr, "courant", "", "", ""), "");
    EXPECT_EQ(dossiers().courant, avant.courant);
}

} // namespace

namespace {

// The platform's dialogs, driven from a timer once they are on screen.
class dialogues_plateforme : public testing::Test {
  protected:
    void SetUp() override {
        dossiers() = {};
        interface_dialogues documents_seuls;
        // Only the documents folder is replaced; the choosers stay empty, which makes the
        // functions open the platform's dialogs.
        documents_seuls.dossier_documents = [this] { return racine.path(); };
        definit_interface_dialogues(documents_seuls);
        // Qt's dialog keeps its state in the user's settings ("QtProject.conf"): here, in the test's folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, racine.path());
    }
    void TearDown() override {
        definit_interface_dialogues({});
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // Runs action on the file dialog once it is shown.
    static void sur_le_dialogue(std::function<void(QFileDialog&)> action) {
        // Call this before the function that opens the dialog, which blocks until it closes. The
        // timer fires inside the dialog's own event loop, when it is the active modal widget.
        QTimer::singleShot(0, [action] {
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogue, nullptr);
            action(*dialogue);
        });
    }
    static QStringList textes_affiches(const QFileDialog& dialogue) {
        QStringList textes;
        // The prompt has no known widget name, so the text of all labels is gathered and the test
        // searches it.
        for (const QLabel* etiquette : dialogue.findChildren<QLabel*>()) {
            textes << etiquette->text();
        }
        return textes;
    }

    QTemporaryDir racine;
};

TEST_F(dialogues_plateforme, ouverture) {
    const QString chemin = racine.filePath("clients.csv");
    QFile(chemin).open(QIODevice::WriteOnly);
    sur_le_dialogue([&](QFileDialog& dialogue) {
        EXPECT_EQ(dialogue.windowTitle(), "Veldarix");
        EXPECT_EQ(dialogue.directory().absolutePath(), racine.path());
        EXPECT_TRUE(textes_affiches(dialogue).contains("Quel fichier ?"));
        dialogue.selectFile(chemin);
        // accept() is protected in QFileDialog but public and virtual in QDialog, hence the cast.
        static_cast<QDialog&>(dialogue).accept(); // QFileDialog::accept, which checks the choice
    });
    EXPECT_EQ(get_read_fichier(nullptr, csv, "lecture", "Quel fichier ?"), chemin);

    sur_le_dialogue([](QFileDialog& dialogue) { dialogue.reject(); });
    EXPECT_EQ(get_read_fichier(nullptr, std::nullopt, "lecture", ""), "");
}

TEST_F(dialogues_plateforme, enregistrement_et_dossier) {
    // Accepts the dialog untouched, so the result is the start folder joined with the proposed
    // name, "sans titre" plus ".csv".
    sur_le_dialogue([](QFileDialog& dialogue) {
        EXPECT_EQ(dialogue.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(dialogue.nameFilters().contains("CSV Text (*.csv *.txt)"));
        static_cast<QDialog&>(dialogue).accept(); // QFileDialog::accept, which checks the choice
    });
    EXPECT_EQ(get_save_fichier(nullptr, csv, "ecriture", ""), racine.filePath("sans titre.csv"));

    sur_le_dialogue([](QFileDialog& dialogue) {
        EXPECT_EQ(dialogue.labelText(QFileDialog::Accept), "Enregistrer ici");
        static_cast<QDialog&>(dialogue).accept(); // QFileDialog::accept, which checks the choice
    });
    // Accepting without a selection returns the folder the dialog opened in, which the save above
    // has also remembered.
    EXPECT_EQ(get_save_folder(nullptr, "courant", "Enregistrer ici", "", ""), racine.path());
}

} // namespace

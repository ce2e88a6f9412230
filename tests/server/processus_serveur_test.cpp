// The server as a separate process against a real server folder: many clients at once, a server
// killed in the middle of a pass, and requests written in place or changed while they are read.

#include "tests/support/contenu_fichier.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const char* const donnees[] = {"400638133393", "978020137962", "590123412345", "123456789012"};

QByteArray requete(int numero) {
    QByteArray octets = QByteArray("\xC2\xA7Veldarix\n") + QByteArray::number(numero) + "\nP0100";
    for (int i = 0; i <= numero % 4; ++i) {
        octets += QByteArray("\n") + donnees[(numero + i) % 4];
    }
    return octets;
}

QByteArray reponse_attendue(int numero) {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = 1;
    t.init_erreurs_simplifiees = true;
    QByteArray octets;
    for (int i = 0; i <= numero % 4; ++i) {
        t.transcrit(veldarix::texte::depuis_utf8(donnees[(numero + i) % 4]));
        octets +=
            (i > 0 ? "\n" : "") + QByteArray::fromStdString(veldarix::vers_utf8(t.retour_chaine_resultat));
    }
    return octets;
}

// A request of Code 39 data, whose answer is each datum between stars.
QByteArray requete_code39(int numero, const QByteArray& donnees) {
    return QByteArray("\xC2\xA7Veldarix\n") + QByteArray::number(numero) + "\nP0300*\n" + donnees;
}

// Written whole under a name the server skips, then renamed: what a careful client does.
void ecrit_comme_un_client(const QByteArray& dossier, const QByteArray& nom, const QByteArray& octets) {
    const QByteArray temporaire = dossier + "/_" + nom;
    const int d = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (d < 0) {
        ::_exit(3);
    }
    if (::write(d, octets.constData(), static_cast<size_t>(octets.size())) != octets.size()) {
        ::_exit(4);
    }
    ::close(d);
    if (::rename(temporaire.constData(), (dossier + "/" + nom).constData()) != 0) {
        ::_exit(5);
    }
}

// A client that keeps one file name: it drops a request, waits for its answer, checks and removes
// it, and only then drops the next request under the same name. Runs in a child process; its exit
// status says what went wrong.
void client_qui_reutilise_son_nom(const QByteArray& instructions, const QString& resultats, int client,
                                  int requetes) {
    const QByteArray nom = "client" + QByteArray::number(client) + ".txt";
    for (int i = 1; i <= requetes; ++i) {
        const int numero = client * 10000 + i;
        ecrit_comme_un_client(instructions, nom, requete(numero));
        const QString resultat = QDir(resultats).filePath(QString("Result_%1.txt").arg(numero));
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!QFile::exists(resultat)) {
            if (std::chrono::steady_clock::now() > limite) {
                ::_exit(6); // lost
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (contenu(resultat) != reponse_attendue(numero)) {
            ::_exit(7);
        }
        QFile::remove(resultat);
    }
    ::_exit(0);
}

class ProcessusServeur : public ::testing::Test {
  protected:
    void SetUp() override {
        environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert("VELDARIX_SHARED_DIR", racine.path() + "/partage");
        environnement.insert("XDG_CONFIG_HOME", racine.path() + "/config");
        environnement.insert("XDG_RUNTIME_DIR", racine.path() + "/run");
        environnement.insert("HOME", racine.path());
        QDir().mkpath(racine.path() + "/run");
        QFile::setPermissions(racine.path() + "/run",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString serveur = racine.path() + "/partage/Veldarix_Server";
        QDir().mkpath(serveur + "/Instructions");
        instructions = QDir(serveur + "/Instructions");
        resultats = QDir(serveur + "/Results");
        erreurs = QDir(serveur + "/Errors");
    }
    void TearDown() override { arrete(); }

    void demarre() {
        serveur.setProcessEnvironment(environnement);
        serveur.start(SERVEUR_ESSAI, {});
        ASSERT_TRUE(serveur.waitForReadyRead(10000)) << serveur.readAllStandardError().toStdString();
    }
    void arrete() {
        if (serveur.state() != QProcess::NotRunning) {
            serveur.terminate();
            EXPECT_TRUE(serveur.waitForFinished(10000));
            EXPECT_EQ(serveur.exitCode(), 0);
        }
    }
    // Clients 1 to n, each keeping its own name for its requests.
    std::vector<pid_t> lance_clients_qui_reutilisent(int clients, int requetes) {
        std::vector<pid_t> enfants;
        for (int client = 1; client <= clients; ++client) {
            const pid_t enfant = ::fork();
            if (enfant == 0) {
                client_qui_reutilise_son_nom(QFile::encodeName(instructions.path()), resultats.path(), client,
                                             requetes);
            }
            EXPECT_GE(enfant, 0);
            enfants.push_back(enfant);
        }
        return enfants;
    }
    static void attend_enfants(const std::vector<pid_t>& enfants) {
        for (const pid_t enfant : enfants) {
            int etat = 0;
            ::waitpid(enfant, &etat, 0);
            EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0) << "exit status " << WEXITSTATUS(etat);
        }
    }
    // Drops a complete request and waits for its answer: once it is there, the server has made a pass
    // over the folder after the drop.
    void passe_du_serveur(int numero) {
        QDir().mkpath(resultats.path());
        ecrit_comme_un_client(QFile::encodeName(instructions.path()), "passe" + QByteArray::number(numero),
                              requete_code39(numero, "P"));
        const QString resultat = resultats.filePath(QString("Result_%1.txt").arg(numero));
        ASSERT_TRUE(attend([&] { return QFile::exists(resultat); }));
        EXPECT_EQ(contenu(resultat), "*P*");
    }
    template <typename Condition> bool attend(Condition condition) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limite) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    QTemporaryDir racine;
    QProcessEnvironment environnement;
    QProcess serveur;
    QDir instructions, resultats, erreurs;
};

} // namespace

TEST_F(ProcessusServeur, EightClientsTwoThousandRequests) {
    demarre();
    constexpr int clients = 8;
    constexpr int par_client = 250;
    const QByteArray dossier = QFile::encodeName(instructions.path());
    std::vector<std::vector<std::pair<QByteArray, QByteArray>>> envois(clients);
    for (int n = 1; n <= clients * par_client; ++n) {
        const bool mauvais = n % 10 == 0;
        envois[n % clients].emplace_back("r" + QByteArray::number(n) + ".txt",
                                         mauvais ? QByteArray("sans entête ") + QByteArray::number(n)
                                                 : requete(n));
    }
    QDir().mkpath(resultats.path());
    std::vector<pid_t> enfants = lance_clients_qui_reutilisent(4, 100);
    for (const auto& envoi : envois) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            for (const auto& [nom, octets] : envoi) {
                ecrit_comme_un_client(dossier, nom, octets);
            }
            ::_exit(0);
        }
        enfants.push_back(enfant);
    }
    attend_enfants(enfants);
    ASSERT_TRUE(
        attend([&] { return instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }));
    arrete();
    for (int n = 1; n <= clients * par_client; ++n) {
        const QString nom = QString("r%1.txt").arg(n);
        if (n % 10 == 0) {
            EXPECT_TRUE(erreurs.exists(nom)) << n;
            EXPECT_FALSE(resultats.exists(QString("Result_%1.txt").arg(n))) << n;
        } else {
            EXPECT_EQ(contenu(resultats.filePath(QString("Result_%1.txt").arg(n))), reponse_attendue(n)) << n;
        }
    }
    EXPECT_EQ(resultats.entryList(QDir::Files | QDir::Hidden).size(), clients * par_client * 9 / 10);
    EXPECT_EQ(erreurs.entryList(QDir::Files | QDir::Hidden).size(), clients * par_client / 10);
}

TEST_F(ProcessusServeur, KilledDuringAPassLosesNothing) {
    constexpr int requetes = 600;
    for (int n = 1; n <= requetes; ++n) {
        ecrit_comme_un_client(QFile::encodeName(instructions.path()), "r" + QByteArray::number(n) + ".txt",
                              requete(n));
    }
    QDir().mkpath(resultats.path());
    demarre();
    const std::vector<pid_t> enfants = lance_clients_qui_reutilisent(4, 150);
    ASSERT_TRUE(attend([&] { return resultats.entryList(QDir::Files).size() >= 20; }));
    ::kill(static_cast<pid_t>(serveur.processId()), SIGKILL);
    serveur.waitForFinished(5000);

    demarre();
    attend_enfants(enfants);
    ASSERT_TRUE(
        attend([&] { return instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }));
    arrete();
    for (int n = 1; n <= requetes; ++n) {
        EXPECT_EQ(contenu(resultats.filePath(QString("Result_%1.txt").arg(n))), reponse_attendue(n)) << n;
    }
    // Answered once each: no answer that a client took away came back.
    EXPECT_EQ(resultats.entryList(QDir::Files | QDir::Hidden).size(), requetes);
}

// What the server may not have seen of a file that a client writes in place: the file was there
// before the server started, or the kernel dropped the folder's events (its queue overflowed while
// the server was held) after the server had seen the file begin.
enum class arrivee_non_vue { redemarrage, debordement };

class EcritureSurPlace : public ProcessusServeur, public ::testing::WithParamInterface<arrivee_non_vue> {
  protected:
    // More events than the kernel keeps for the folder, while the server cannot read them.
    void deborde_la_file_des_evenements() {
        QFile limite("/proc/sys/fs/inotify/max_queued_events");
        ASSERT_TRUE(limite.open(QIODevice::ReadOnly));
        const int evenements = limite.readAll().trimmed().toInt();
        ASSERT_GT(evenements, 0);
        const pid_t pid = static_cast<pid_t>(serveur.processId());
        ASSERT_EQ(::kill(pid, SIGSTOP), 0);
        // Each file gives two events (its creation and its close), its removal a third.
        const QByteArray dossier = QFile::encodeName(instructions.path());
        for (int i = 0; i < evenements / 2 + 100; ++i) {
            const QByteArray nom = dossier + "/_bruit" + QByteArray::number(i);
            const int d = ::open(nom.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
            ASSERT_GE(d, 0);
            ::close(d);
            ::unlink(nom.constData());
        }
        ASSERT_EQ(::kill(pid, SIGCONT), 0);
    }
};

// The client pauses in the middle of its file, far longer than the 100 ms after which the server
// takes a file whose writing it did not see: the server leaves the file alone while it is open for
// writing, and answers the whole request once the client has closed it.
TEST_P(EcritureSurPlace, AFileStillOpenForWritingIsNotTakenHoweverLongThePause) {
    const bool redemarrage = GetParam() == arrivee_non_vue::redemarrage;
    if (!redemarrage) {
        demarre();
    }
    const QByteArray chemin = QFile::encodeName(instructions.filePath("sur_place.txt"));
    const int d = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(d, 0);
    const QByteArray debut = requete_code39(50, "AB");
    ASSERT_EQ(::write(d, debut.constData(), static_cast<size_t>(debut.size())), debut.size());
    if (redemarrage) {
        demarre();
    }
    passe_du_serveur(1); // the server has seen the file half-written
    if (!redemarrage) {
        deborde_la_file_des_evenements();
    }
    // The client's pause (the fault showed with any pause beyond 100 ms); then a pass after it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    passe_du_serveur(2);
    EXPECT_FALSE(resultats.exists("Result_50.txt")) << "taken while its writer still had it open";
    EXPECT_TRUE(instructions.exists("sur_place.txt"));

    ASSERT_EQ(::write(d, "\nCD\nEF", 6), 6);
    ::close(d);
    const QString resultat = resultats.filePath("Result_50.txt");
    ASSERT_TRUE(attend([&] { return QFile::exists(resultat); }));
    EXPECT_EQ(contenu(resultat), "*AB*\n*CD*\n*EF*");
    ASSERT_TRUE(
        attend([&] { return instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }));
}

INSTANTIATE_TEST_SUITE_P(ArriveeNonVue, EcritureSurPlace,
                         ::testing::Values(arrivee_non_vue::redemarrage, arrivee_non_vue::debordement),
                         [](const auto& info) {
                             return info.param == arrivee_non_vue::redemarrage ? "Restart" : "QueueOverflow";
                         });

// A client writes its request in a folder of its own on the same file system, links it into Instructions
// and closes it a second later: its close reaches the kernel through the other folder, and no event of
// Instructions names it. The server still answers it once it is closed.
TEST_F(ProcessusServeur, ARequestLinkedInWhileItsWriterHoldsItIsAnsweredOnceClosed) {
    demarre();
    const QByteArray propre = QFile::encodeName(racine.path() + "/partage/client");
    ASSERT_TRUE(QDir().mkpath(QFile::decodeName(propre)));
    const int d =
        ::open((propre + "/demande.txt").constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(d, 0);
    const QByteArray octets = requete_code39(70, "LIEN");
    ASSERT_EQ(::write(d, octets.constData(), static_cast<size_t>(octets.size())), octets.size());
    ASSERT_EQ(::link((propre + "/demande.txt").constData(),
                     QFile::encodeName(instructions.filePath("lien.txt")).constData()),
              0);
    // The client's second; then a pass after it: the server has seen the file held.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    passe_du_serveur(1);
    EXPECT_FALSE(resultats.exists("Result_70.txt")) << "taken while its writer still had it open";

    ::close(d);
    const QString resultat = resultats.filePath("Result_70.txt");
    ASSERT_TRUE(attend([&] { return QFile::exists(resultat); }));
    EXPECT_EQ(contenu(resultat), "*LIEN*");
    ASSERT_TRUE(
        attend([&] { return instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }));
}

// A request changed after the server has read it (written here through the working name the server
// gives it while it answers, as a writer the kernel cannot report would change it) is not removed
// with an answer to what it held before: it is answered again from what it holds.
TEST_F(ProcessusServeur, ARequestChangedWhileItIsAnsweredIsAnsweredAgain) {
    QByteArray donnees = "AAAA";
    for (int i = 0; i < 400000; ++i) {
        donnees += "\n0123456789";
    }
    const QByteArray octets = requete_code39(60, donnees);
    const qsizetype position = octets.indexOf("AAAA");
    // Written an hour ago, so that the change gives it another modification time whatever the clock.
    const QByteArray temporaire = QFile::encodeName(instructions.filePath("_grande.txt"));
    {
        QFile fichier(QFile::decodeName(temporaire));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        ASSERT_EQ(fichier.write(octets), octets.size());
        ASSERT_TRUE(fichier.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                        QFileDevice::FileModificationTime));
    }
    QDir().mkpath(resultats.path());
    demarre();
    ASSERT_EQ(
        ::rename(temporaire.constData(), QFile::encodeName(instructions.filePath("grande.txt")).constData()),
        0);
    const QByteArray reclame = QFile::encodeName(instructions.filePath(".Veldarix_en_cours_grande.txt"));
    ASSERT_TRUE(attend([&] { return ::access(reclame.constData(), F_OK) == 0; }));
    const int d = ::open(reclame.constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(d, 0) << "answered before the change: make the request longer";
    ASSERT_EQ(::pwrite(d, "BBBB", 4, position), 4);
    ::close(d);

    const QString resultat = resultats.filePath("Result_60.txt");
    ASSERT_TRUE(attend([&] { return QFile::exists(resultat); }));
    EXPECT_TRUE(contenu(resultat).startsWith("*BBBB*\n*0123456789*"))
        << contenu(resultat).left(20).toStdString();
    ASSERT_TRUE(
        attend([&] { return instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }));
}

// "veldarix -q" ends with status 0 exactly when its server has ended (its session released), whatever
// the state the server is in: serving, blocked with or without an operator, deaf to the changes of its
// folder, kept from the orders' name by another account, stopped by SIGSTOP (Ctrl+Z in its terminal), or
// still starting; and it leaves no order behind for a later server. Another account is simulated with
// setpriv, which only root may use: the rows that need it say so and skip when run as another user.

#include "affichages_inutilisables.hpp"
#include "autre_compte.hpp"
#include "nom_de_cas.hpp"
#include "xvfb_prive.hpp"

#include <QDir>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ostream>
#include <string>

namespace {

using ::testing::HasSubstr;

const QString nom_des_ordres = QStringLiteral("Veldarix_instruction_interne.txt");

// Whether "-q" has to stop the server by SIGTERM: never where the server reads its orders, always where it
// cannot; a watch that names nothing may or may not keep them from it.
enum class par_signal { jamais, toujours, peut_etre };

struct etat_du_serveur {
    const char* nom;
    par_signal signal = par_signal::jamais;
    // Run under an account of its own, with an entry of another account in its way.
    bool autre_compte = false;
    // With its windows (on the offscreen platform): blocked, it waits for its operator's unblocking.
    bool fenetres = false;
    // Blocked by an old answer that it may not remove.
    bool bloque = false;
    // Its Instructions folder is another account's, which lets it in and write but not read (mode 1733):
    // the kernel refuses to watch it and its listing cannot be read.
    bool instructions_1733 = false;
    // The kernel accepts the watch of Instructions and names none of its changes.
    bool veille_muette = false;
    // Another account's empty file holds the orders' name.
    bool nom_des_ordres_pris = false;
    // Stopped by SIGSTOP: it reads no order, and a SIGTERM waits until it is continued.
    bool suspendu = false;
};

void PrintTo(const etat_du_serveur& e, std::ostream* flux) {
    *flux << e.nom;
}

const etat_du_serveur etats[] = {
    {.nom = "en_service"},
    {.nom = "bloque_sans_fenetre", .bloque = true},
    {.nom = "bloque_avec_fenetre", .fenetres = true, .bloque = true},
    {.nom = "instructions_1733_autre_compte",
     .signal = par_signal::toujours,
     .autre_compte = true,
     .instructions_1733 = true,
     .nom_des_ordres_pris = true},
    {.nom = "veille_qui_ne_nomme_rien", .signal = par_signal::peut_etre, .veille_muette = true},
    {.nom = "bloque_nom_des_ordres_pris", .autre_compte = true, .bloque = true, .nom_des_ordres_pris = true},
    {.nom = "suspendu", .signal = par_signal::toujours, .suspendu = true},
};

class fin_sur_ordre : public autre_compte_test, public ::testing::WithParamInterface<etat_du_serveur> {
  protected:
    // The entries of Instructions that bear an order's name, or its temporary's, but the other account's.
    QStringList ordres_laisses() const {
        QStringList laisses;
        for (const QFileInfo& entree :
             QDir(instructions()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entree.fileName().contains(u"Veldarix_instruction_interne") &&
                entree.ownerId() != autre_compte) {
                laisses << entree.fileName();
            }
        }
        return laisses;
    }

    // The state of the process that /proc/<pid>/stat gives after its program's name ('T': stopped).
    static char etat_du_processus(qint64 processus) {
        const QByteArray etat = lit(QStringLiteral("/proc/%1/stat").arg(processus));
        const qsizetype fin_du_nom = etat.lastIndexOf(')');
        return fin_du_nom < 0 || fin_du_nom + 2 >= etat.size() ? '\0' : etat.at(fin_du_nom + 2);
    }

    // Blocked by the answer to request 40, which a file of that name keeps from being written.
    void bloque(QProcess& processus) {
        ecrit(resultats() + QStringLiteral("/Result_40.txt"), "ancienne");
        depose(QStringLiteral("quarante.txt"), requete(40, "A"));
        const char* blocage = "blocage du serveur";
        if (GetParam().fenetres) {
            EXPECT_TRUE(attend([&] { return historique().contains(blocage); })) << historique().toStdString();
        } else {
            EXPECT_THAT(attend_erreurs(processus, blocage).toStdString(), HasSubstr(blocage));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Etats, fin_sur_ordre, ::testing::ValuesIn(etats), veldarix::nom_de_cas{});

TEST_P(fin_sur_ordre, zero_exactement_quand_le_serveur_a_fini) {
    const etat_du_serveur& e = GetParam();
    if (e.autre_compte) {
        EXIGE_UN_AUTRE_COMPTE();
        sert_sous_le_compte_du_serveur();
    }
    if (e.instructions_1733) {
        // Made as the server makes them, by an account that is not the server's, with that account's
        // file at the orders' name.
        ASSERT_TRUE(QDir().mkpath(instructions()));
        ASSERT_EQ(::chmod(QFile::encodeName(serveur()).constData(), 01777), 0);
        ecrit(instructions() + u'/' + nom_des_ordres, {});
        ASSERT_EQ(::chown(QFile::encodeName(instructions() + u'/' + nom_des_ordres).constData(), autre_compte,
                          autre_compte),
                  0);
        ASSERT_EQ(::chmod(QFile::encodeName(instructions()).constData(), 01733), 0);
    }
    QStringList pannes;
    if (e.bloque) {
        pannes << QStringLiteral("unlink:%1:/Result_40.txt").arg(EPERM);
    }
    if (e.veille_muette) {
        const QString vide = racine.filePath(QStringLiteral("vide"));
        ASSERT_TRUE(QDir().mkpath(vide));
        variables_en_plus.insert(QStringLiteral("ESSAI_VEILLE_AILLEURS"),
                                 QStringLiteral("/Instructions:") + vide);
    }
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), pannes.join(u';'));
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    QProcess processus;
    if (e.fenetres) {
        affichage = QStringLiteral(":0");
        demarre(processus, {QStringLiteral("-o")});
        ASSERT_TRUE(processus.waitForStarted(5000));
        ASSERT_TRUE(attend([&] { return verrou_pris() && QFileInfo::exists(resultats()); }));
    } else {
        demarre_serveur(processus);
    }
    // Only the server runs with the faults, and "-q" without a display.
    variables_en_plus.clear();
    affichage.clear();
    if (e.bloque) {
        bloque(processus);
    }
    if (e.nom_des_ordres_pris && !e.instructions_1733) {
        ASSERT_EQ(
            comme_autre_compte(QStringLiteral(R"(: > "$1")"), {instructions() + u'/' + nom_des_ordres}).code,
            0);
    }
    if (e.suspendu) {
        ASSERT_EQ(::kill(static_cast<pid_t>(processus.processId()), SIGSTOP), 0);
        ASSERT_TRUE(attend([&] { return etat_du_processus(processus.processId()) == 'T'; }));
    }
    ASSERT_EQ(processus.state(), QProcess::Running);

    const issue_processus arret = lance({QStringLiteral("-q")});
    EXPECT_EQ(arret.code, 0) << arret.erreurs.toStdString();
    if (e.signal != par_signal::peut_etre) {
        EXPECT_EQ(arret.erreurs.contains("arrêté par le signal SIGTERM"), e.signal == par_signal::toujours)
            << arret.erreurs.toStdString();
    }
    EXPECT_FALSE(verrou_pris()) << "\"-q\" ended while its server still held the session";
    EXPECT_TRUE(processus.waitForFinished(20000)) << "the server runs on";
    EXPECT_EQ(processus.exitStatus(), QProcess::NormalExit);
    const QStringList laisses = ordres_laisses();
    EXPECT_TRUE(laisses.isEmpty()) << laisses.join(u' ').toStdString() << '\n' << arret.erreurs.toStdString();
    if (processus.state() != QProcess::NotRunning) {
        processus.kill();
        processus.waitForFinished(10000);
    }
    if (e.instructions_1733) {
        ::chmod(QFile::encodeName(instructions()).constData(), 01777);
    }
}

// "-q" sent at once after "-o", as a script that starts and stops a server does: a server that is still
// starting can be found by "-q" and stops as any other. Each row starts 20 servers, each followed by "-q"
// after that gap from the start of its process.
struct arret_au_demarrage {
    const char* nom;
    int ecart_ms;
};

void PrintTo(const arret_au_demarrage& a, std::ostream* flux) {
    *flux << a.nom;
}

const arret_au_demarrage ecarts[] = {{"sans_ecart", 0}, {"apres_5_ms", 5}};

// What the process has mapped; empty once it has ended.
QByteArray carte(qint64 pid) {
    QFile fichier(QStringLiteral("/proc/%1/maps").arg(pid));
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// Whether the process has begun loading the program on Qt, its module (see app/main.cpp).
bool charge_le_programme(qint64 pid) {
    return carte(pid).contains("libveldarix-programme");
}

// Waits until the process has begun the program's own work, loading the program (nothing can find a process
// that has not run yet), or has ended (its memory map then reads empty).
bool attend_le_chargement(qint64 pid) {
    const QDeadlineTimer limite(10000);
    while (!limite.hasExpired()) {
        const QByteArray projections = carte(pid);
        if (projections.isEmpty() || projections.contains("libveldarix-programme")) {
            return true;
        }
        QThread::usleep(500);
    }
    return false;
}

// The orders in Instructions, under their name or their temporary's.
QStringList ordres_dans(const QString& instructions) {
    QStringList ordres;
    for (const QString& nom :
         QDir(instructions).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (nom.contains(u"Veldarix_instruction_interne")) {
            ordres << nom;
        }
    }
    return ordres;
}

// Whether the server ended within the bound that "-q" itself gives it; one still running then is killed.
bool fini_dans_la_borne(QProcess& serveur) {
    const bool fini = serveur.waitForFinished(15000);
    if (!fini) {
        serveur.kill();
        serveur.waitForFinished(10000);
    }
    return fini;
}

class fin_sur_ordre_au_demarrage : public serveur_sans_fenetre,
                                   public ::testing::WithParamInterface<arret_au_demarrage> {};

INSTANTIATE_TEST_SUITE_P(Ecarts, fin_sur_ordre_au_demarrage, ::testing::ValuesIn(ecarts),
                         veldarix::nom_de_cas{});

TEST_P(fin_sur_ordre_au_demarrage, zero_exactement_quand_le_serveur_a_fini) {
    constexpr int essais = 20;
    int zero_serveur_en_marche = 0;
    int autre_issue = 0;
    std::string erreurs;
    for (int essai = 0; essai < essais; ++essai) {
        QProcess serveur;
        demarre(serveur, {QStringLiteral("-o")});
        // Started: its process has begun the program's own work, loading the program (nothing can find a
        // process that has not run yet). The gap is the script's, not a wait for the server.
        const QDeadlineTimer limite(10000);
        while (!charge_le_programme(serveur.processId()) && !limite.hasExpired()) {
            QThread::usleep(500);
        }
        ASSERT_TRUE(charge_le_programme(serveur.processId()));
        QThread::msleep(static_cast<unsigned long>(GetParam().ecart_ms));
        const issue_processus arret = lance({QStringLiteral("-q")});
        const bool fini = fini_dans_la_borne(serveur);
        if (arret.code == 0 && !fini) {
            ++zero_serveur_en_marche;
            erreurs += "\"-q\": " + arret.erreurs.toStdString() + '\n';
        } else if (arret.code != 0 || serveur.exitStatus() != QProcess::NormalExit ||
                   serveur.exitCode() != 0) {
            ++autre_issue;
            erreurs += arret.erreurs.toStdString() + serveur.readAllStandardError().toStdString() + '\n';
        }
    }
    RecordProperty("zero_serveur_en_marche", zero_serveur_en_marche);
    EXPECT_EQ(zero_serveur_en_marche, 0) << "\"-q\" ended 0 while its server ran on, of " << essais << '\n'
                                         << erreurs;
    EXPECT_EQ(autre_issue, 0) << erreurs;
}

// A launch without a display that will not serve ("-w" and "-a", which need one, and, with the default
// settings, no option and "-r", which then run every function) says so and ends with status 1: a "-q" sent
// at once, 10 times, finds no server, ends with status 0 saying nothing, and leaves no order behind.
struct lancement_sans_service {
    const char* nom;
    const char* option; // none: no option
};

void PrintTo(const lancement_sans_service& l, std::ostream* flux) {
    *flux << l.nom;
}

const lancement_sans_service lancements_sans_service[] = {
    {"sans_option", nullptr}, {"option_w", "-w"}, {"option_a", "-a"}, {"option_r", "-r"}};

class arret_pendant_un_lancement_sans_service : public serveur_sans_fenetre,
                                                public ::testing::WithParamInterface<lancement_sans_service> {
};

INSTANTIATE_TEST_SUITE_P(Lancements, arret_pendant_un_lancement_sans_service,
                         ::testing::ValuesIn(lancements_sans_service), veldarix::nom_de_cas{});

TEST_P(arret_pendant_un_lancement_sans_service, ne_trouve_aucun_serveur) {
    const QStringList arguments =
        GetParam().option == nullptr ? QStringList() : QStringList{QString::fromLatin1(GetParam().option)};
    // The default settings, as the first start writes them.
    EXPECT_EQ(lance(arguments).code, 1);
    constexpr int essais = 10;
    int en_echec = 0;
    std::string erreurs;
    for (int essai = 0; essai < essais; ++essai) {
        QProcess lancement;
        demarre(lancement, arguments);
        ASSERT_TRUE(lancement.waitForStarted(5000));
        ASSERT_TRUE(attend_le_chargement(lancement.processId()));
        const issue_processus arret = lance({QStringLiteral("-q")});
        const bool fini = lancement.waitForFinished(15000);
        if (!fini) {
            lancement.kill();
            lancement.waitForFinished(10000);
        }
        const QStringList laisses = ordres_dans(instructions());
        if (arret.code != 0 || !arret.erreurs.isEmpty() || !laisses.isEmpty() || !fini ||
            lancement.exitCode() != 1) {
            ++en_echec;
            erreurs += "\"-q\" " + std::to_string(arret.code) + ": " + arret.erreurs.toStdString() +
                       "; left: " + laisses.join(u' ').toStdString() +
                       "; the launch: " + lancement.readAllStandardError().toStdString() + '\n';
        }
        for (const QString& ordre : laisses) {
            QFile::remove(instructions() + u'/' + ordre);
        }
    }
    RecordProperty("essais_en_echec", en_echec);
    EXPECT_EQ(en_echec, 0) << "of " << essais << '\n' << erreurs;
}

// "-o" with a display named: one that does not answer (no X server serves it: the server then runs
// without windows) and one that answers (an Xvfb of the test's own: the server then runs with its window
// hidden); and a state file given at launch, which then runs every function with its windows where the
// display answers. "-q", sent that long after the launch began loading the program, never ends with status
// 0 while the server runs on: it stops it, or says why it could not and ends with status 1. 20 tries each.
struct arret_avec_affichage {
    const char* nom;
    bool affichage_repond;
    int ecart_ms;
    bool fichier_etat = false;
};

void PrintTo(const arret_avec_affichage& a, std::ostream* flux) {
    *flux << a.nom;
}

const arret_avec_affichage arrets_avec_affichage[] = {
    {"muet_0_ms", false, 0},
    {"muet_1_ms", false, 1},
    {"muet_5_ms", false, 5},
    {"muet_20_ms", false, 20},
    {"vivant_0_ms", true, 0},
    {"vivant_1_ms", true, 1},
    {"vivant_5_ms", true, 5},
    {"vivant_20_ms", true, 20},
    {"etat_muet_0_ms", false, 0, true},
    {"etat_vivant_0_ms", true, 0, true},
    {"etat_vivant_5_ms", true, 5, true},
};

class fin_sur_ordre_avec_affichage : public serveur_sans_fenetre,
                                     public ::testing::WithParamInterface<arret_avec_affichage> {};

INSTANTIATE_TEST_SUITE_P(Affichages, fin_sur_ordre_avec_affichage, ::testing::ValuesIn(arrets_avec_affichage),
                         veldarix::nom_de_cas{});

TEST_P(fin_sur_ordre_avec_affichage, zero_exactement_quand_le_serveur_a_fini) {
    const arret_avec_affichage& a = GetParam();
    QProcess xvfb;
    affichage = a.affichage_repond ? demarre_xvfb(xvfb) : numero_sans_serveur();
    ASSERT_FALSE(affichage.isEmpty()) << "Xvfb did not start";
    QStringList lancement{QStringLiteral("-o")};
    if (a.fichier_etat) {
        lancement = QStringList{racine.filePath(QStringLiteral("etat.veldarix"))};
        ecrit(lancement.front(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix>\n"
                                 "<unique_tf_entree_mono>111</unique_tf_entree_mono>\n</veldarix>\n");
    }
    constexpr int essais = 20;
    int zero_serveur_en_marche = 0;
    int sans_raison = 0;
    std::string erreurs;
    for (int essai = 0; essai < essais; ++essai) {
        QProcess serveur;
        demarre(serveur, lancement);
        ASSERT_TRUE(serveur.waitForStarted(5000));
        ASSERT_TRUE(attend_le_chargement(serveur.processId()));
        QThread::msleep(static_cast<unsigned long>(a.ecart_ms));
        const issue_processus arret = lance({QStringLiteral("-q")});
        const bool fini = fini_dans_la_borne(serveur);
        if (arret.code == 0 && !fini) {
            ++zero_serveur_en_marche;
            erreurs += "\"-q\": " + arret.erreurs.toStdString() + '\n';
        } else if (arret.code != 0 && arret.erreurs.isEmpty()) {
            ++sans_raison;
        }
        for (const QString& ordre : ordres_dans(instructions())) {
            QFile::remove(instructions() + u'/' + ordre);
        }
    }
    RecordProperty("zero_serveur_en_marche", zero_serveur_en_marche);
    EXPECT_EQ(zero_serveur_en_marche, 0) << "\"-q\" ended 0 while its server ran on, of " << essais << '\n'
                                         << erreurs;
    EXPECT_EQ(sans_raison, 0);
}

} // namespace

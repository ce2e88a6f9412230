// Files that the server leaves in Instructions for a later pass (unreadable, empty, begun with zero
// bytes, still held by their writer) cost it next to nothing while they stay as they are, in numbers,
// whether the kernel watches the folder or the server looks at it now and then: the idle server uses
// little processor time, an honest request is answered, and a waiting file that becomes a complete
// request is answered too.

#include "serveur_sans_fenetre.hpp"

#include <QDeadlineTimer>
#include <QStandardPaths>

#include <functional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

using ::testing::HasSubstr;

constexpr int par_sorte = 300;
constexpr const char* non_ouvert = "n'a pas pu être ouvert en lecture";

// A kind of waiting file: how the test makes one, and how it then makes it a complete request.
struct sorte {
    const char* prefixe;
    int premier_numero;
    int nombre;
    // Makes the file of that path; a descriptor the test keeps open for writing, or -1.
    std::function<int(const QByteArray& chemin, int numero)> fait;
    // Makes the file (with the descriptor that fait kept) a complete request of that number.
    std::function<void(const QByteArray& chemin, int descripteur, int numero)> complete;
};

int ecrit_et_garde(const QByteArray& chemin, const QByteArray& contenu, mode_t droits = 0644) {
    const int d = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, droits);
    EXPECT_GE(d, 0) << chemin.constData();
    EXPECT_EQ(::write(d, contenu.constData(), static_cast<size_t>(contenu.size())), contenu.size());
    return d;
}

int ecrit_et_ferme(const QByteArray& chemin, const QByteArray& contenu) {
    ::close(ecrit_et_garde(chemin, contenu));
    return -1;
}

void reecrit(const QByteArray& chemin, int, int numero) {
    ecrit_et_ferme(chemin, requete(numero, "W"));
}

const std::vector<sorte>& sortes() {
    static const std::vector<sorte> toutes{
        {"illisible", 1000, par_sorte,
         [](const QByteArray& chemin, int numero) {
             // Unreadable from the start: made readable then closed to all, the server could read it in
             // between, on a loaded machine, and answer it.
             ::close(ecrit_et_garde(chemin, requete(numero, "W"), 0));
             return -1;
         },
         [](const QByteArray& chemin, int, int) { ::chmod(chemin.constData(), 0644); }},
        {"vide", 2000, par_sorte, [](const QByteArray& chemin, int) { return ecrit_et_ferme(chemin, {}); },
         reecrit},
        {"zeros", 3000, par_sorte,
         [](const QByteArray& chemin, int) { return ecrit_et_ferme(chemin, QByteArray(64, '\0')); }, reecrit},
        {"tenu", 4000, 100,
         [](const QByteArray& chemin, int numero) { return ecrit_et_garde(chemin, requete(numero, "W")); },
         [](const QByteArray&, int descripteur, int) { ::close(descripteur); }},
    };
    return toutes;
}

class demandes_en_attente : public serveur_sans_fenetre, public ::testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        for (const int d : gardes) {
            if (d >= 0) {
                ::close(d);
            }
        }
    }
    // Reads the server's standard error until the text shows that many times (or 30 s have passed).
    void attend_erreurs_nombre(QProcess& serveur, const char* texte, int nombre) {
        const QDeadlineTimer limite(30000);
        while (erreurs_recues.count(texte) < nombre && !limite.hasExpired()) {
            serveur.waitForReadyRead(100);
            erreurs_recues += serveur.readAllStandardError();
        }
    }
    std::vector<int> gardes;
};

TEST_P(demandes_en_attente, ne_coutent_rien_tant_qu_elles_restent) {
    if (::geteuid() == 0) {
        // Root reads every file: the server runs without that privilege, as an account does.
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
            GTEST_SKIP() << "setpriv (util-linux) is missing to run the server without root's privileges";
        }
        lanceur = QStringList{QStringLiteral("setpriv"),
                              QStringLiteral("--bounding-set=-dac_override,-dac_read_search")};
    }
    if (*GetParam() != '\0') {
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), QString::fromLatin1(GetParam()));
    }
    QProcess serveur;
    demarre_serveur(serveur);
    const auto chemin = [this](const sorte& s, int i) {
        return QFile::encodeName(instructions() + QStringLiteral("/%1_%2.txt").arg(s.prefixe).arg(i));
    };
    for (const sorte& s : sortes()) {
        for (int i = 0; i < s.nombre; ++i) {
            gardes.push_back(s.fait(chemin(s, i), s.premier_numero + i));
        }
    }
    attend_erreurs_nombre(serveur, non_ouvert, par_sorte);
    ASSERT_EQ(erreurs_recues.count(non_ouvert), par_sorte);
    depose(QStringLiteral("honnete.txt"), requete(1, "A"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_1.txt")), QByteArray("*A*"));

    peu_de_processeur(serveur, temps_processeur(serveur.processId()), QDeadlineTimer(5000));

    std::size_t garde = 0;
    for (const sorte& s : sortes()) {
        s.complete(chemin(s, 0), std::exchange(gardes[garde], -1), s.premier_numero);
        garde += static_cast<std::size_t>(s.nombre);
    }
    for (const sorte& s : sortes()) {
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_%1.txt").arg(s.premier_numero)),
                  QByteArray("*W*"))
            << s.prefixe;
    }
    arrete_par_ordre(serveur);
    EXPECT_EQ(erreurs_recues.count(non_ouvert), par_sorte) << erreurs_recues.left(2000).toStdString();
}

// The kernel's watch, then each call that can refuse it.
INSTANTIATE_TEST_SUITE_P(surveillance, demandes_en_attente,
                         ::testing::Values("", sans_instance, sans_veille));

} // namespace

// A child that runs one file job until the job asks its first question, says "question" on its standard
// output and waits there for ever: the tests kill it (SIGKILL) in the middle of its job and look at what
// is left under the name of its result file.
//   travaux_enfant transcription <result file> <data file>   (the data file ends with a refused datum)
//   travaux_enfant creation <result file>                      (line 15001 is refused)
#include "conduite_travail.hpp"
#include "transcripteurs_essai.hpp"
#include "ui/file/jobs/travail_transcription.hpp"
#include "ui/increment/jobs/travail_creation.hpp"

#include <cstdio>
#include <unistd.h>

using namespace veldarix;

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    const QString sorte = QString::fromLocal8Bit(argv[1]);
    test::conduite_travail conduite;
    conduite.messages.sur_question = [](const QString&) -> QString {
        std::puts("question");
        std::fflush(stdout);
        for (;;)
            ::pause();
    };
    options_sortie::options sortie{59, QStringLiteral("Unicode UTF-8"), QStringLiteral("\n"),
                                   ArrayPartageStream::si_necessaire};
    if (sorte == QLatin1String("transcription") && argc >= 4) {
        parametres_transcription p;
        p.fichier_entree = QString::fromLocal8Bit(argv[3]);
        p.codage_entree = QStringLiteral("Unicode UTF-8");
        p.delimiteur_entree = 59;
        p.fichier_sortie = QString::fromLocal8Bit(argv[2]);
        p.sortie = sortie;
        p.colonnes = {1, true, 2, {}};
        p.arret_sur_erreur = true;
        p.transcripteur = test::code_39(false);
        travail_transcription travail(conduite.jauge);
        travail.ouvre(std::move(p));
        conduite.execute(travail);
        return 1; // the job ended: no question came
    }
    if (sorte == QLatin1String("creation")) {
        parametres_creation p;
        p.fichier_sortie = QString::fromLocal8Bit(argv[2]);
        p.sortie = sortie;
        p.preparation.modele = {QStringLiteral("L"), {}, 5};
        p.preparation.increment = 1;
        p.preparation.nb_lignes = 20000;
        p.arret_sur_erreur = true;
        p.transcripteur = std::make_unique<test::transcripteur_piege>(
            std::vector<std::u32string>{U"L15000"}, test::transcripteur_piege::effet::echec);
        travail_creation travail(conduite.jauge);
        travail.ouvre(std::move(p));
        conduite.execute(travail);
        return 1;
    }
    return 2;
}

// The peer of the start-up benchmark: a bare Qt Widgets window of the main window's size, with a menu bar
// and a label, shown and painted as the program shows its splash (a bounded wait for the window system,
// then drawn at once). Writes "splash <steady clock in ns>" into the file named by
// VELDARIX_MESURE_DEMARRAGE once painted, and quits.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

#include <chrono>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre nue"));
    for (const char* menu : {"Fichier", "Édition", "Aide"})
        fenetre.menuBar()->addMenu(QString::fromUtf8(menu));
    auto* texte = new QLabel(QStringLiteral("Une fenêtre nue"), &fenetre);
    texte->setFixedSize(640, 430);
    fenetre.setCentralWidget(texte);
    fenetre.show();
    QElapsedTimer attente;
    attente.start();
    while (fenetre.windowHandle() != nullptr && !fenetre.windowHandle()->isExposed() &&
           attente.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                                        20);
    fenetre.repaint();
    const auto maintenant = std::chrono::steady_clock::now().time_since_epoch();
    QFile sortie(qEnvironmentVariable("VELDARIX_MESURE_DEMARRAGE"));
    if (sortie.open(QIODevice::Append))
        sortie.write("splash " +
                     QByteArray::number(static_cast<qlonglong>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count())) +
                     '\n');
    return 0;
}

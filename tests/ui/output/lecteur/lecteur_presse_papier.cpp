// Reads the clipboard as another program would, from its own process, and prints each MIME type it
// offers with its data in base 64, one "type data" line each. Text types are also asked for as text,
// the way an editor pastes them.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextStream>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTextStream sortie(stdout);
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees)
        return 1;
    for (const QString& type : donnees->formats())
        sortie << type << ' ' << donnees->data(type).toBase64() << '\n';
    sortie << "texte " << donnees->text().toUtf8().toBase64() << '\n';
    return 0;
}

// Another program on the display: prints the clipboard's text, or, given a text, takes the
// clipboard with it (and keeps it until it is killed).

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QClipboard* presse_papier = QGuiApplication::clipboard();
    if (argc < 2) {
        const QByteArray texte = presse_papier->text(QClipboard::Clipboard).toUtf8();
        std::fwrite(texte.constData(), 1, static_cast<std::size_t>(texte.size()), stdout);
        return 0;
    }
    presse_papier->setText(QString::fromUtf8(argv[1]), QClipboard::Clipboard);
    std::puts("pris");
    std::fflush(stdout);
    return application.exec();
}

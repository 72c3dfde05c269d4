// A mail program for the mail button's test on Windows: registered for mailto addresses, it
// writes the address it is started with into the file its first argument names.
#include <QCoreApplication>
#include <QFile>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        return 2;
    }
    QFile record(arguments.at(1));
    if (!record.open(QIODevice::WriteOnly)) {
        return 1;
    }
    record.write(arguments.at(2).toUtf8());
    return 0;
}

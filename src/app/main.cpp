/*
 * Creates the Qt application and the client, starts the start-up coroutine, then runs the event
 * loop.
 */
#include "client_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    MyApp::applyTheme(app);
    ClientApp client;
    QCoro::Task<> starting = client.start();
    return app.exec();
}

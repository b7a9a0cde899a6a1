#include "client_app.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // libVLC loads its plugins on a worker thread while the toolkit starts.
    VideoEngine video;
    video.startInitialising();
    QApplication app(argc, argv);
    MyApp::applyTheme(app);
    ClientApp client(video);
    QCoro::Task<> starting = client.start();
    return app.exec();
}

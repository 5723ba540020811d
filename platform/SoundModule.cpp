// The sound module: the audio device through Qt Multimedia, apart from the program so that its start does not load it.
#include "platform/SoundOutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

class TMultimediaOutput final : public TSoundOutput {
public:
    bool HasDevice() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void Play(const QString& file, bool loop) override
    {
        Playing = std::make_unique<QSoundEffect>();
        Playing->setSource(QUrl::fromLocalFile(file));
        Playing->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        Playing->play();
    }

    void Stop() override { Playing.reset(); }

private:
    std::unique_ptr<QSoundEffect> Playing;
};

} // namespace

extern "C" __attribute__((visibility("default"))) TSoundOutput* VorlanesOpenSoundOutput()
{
    return new TMultimediaOutput;
}

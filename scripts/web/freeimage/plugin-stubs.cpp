// The registry entries of the formats this FreeImage leaves out. FreeImage numbers each
// format by its place in the registry (FIF_PNG is 13, FIF_TARGA 17), so every format keeps
// its entry: a name, and nothing to test, load or save it with. FreeImage skips such an
// entry when it guesses a file's type, and loading or saving with it fails cleanly.
#include "FreeImage.h"
#include "Plugin.h"

#define LIDORRA_ABSENT_FORMAT(init, name)                                                          \
    static const char* DLL_CALLCONV init##Format() {                                               \
        return name;                                                                               \
    }                                                                                              \
    void DLL_CALLCONV init(Plugin* plugin, int) {                                                  \
        plugin->format_proc = init##Format;                                                        \
    }

LIDORRA_ABSENT_FORMAT(InitBMP, "BMP")
LIDORRA_ABSENT_FORMAT(InitICO, "ICO")
LIDORRA_ABSENT_FORMAT(InitJPEG, "JPEG")
LIDORRA_ABSENT_FORMAT(InitJNG, "JNG")
LIDORRA_ABSENT_FORMAT(InitKOALA, "KOALA")
LIDORRA_ABSENT_FORMAT(InitIFF, "IFF")
LIDORRA_ABSENT_FORMAT(InitMNG, "MNG")
LIDORRA_ABSENT_FORMAT(InitPCD, "PCD")
LIDORRA_ABSENT_FORMAT(InitPCX, "PCX")
LIDORRA_ABSENT_FORMAT(InitRAS, "RAS")
LIDORRA_ABSENT_FORMAT(InitTIFF, "TIFF")
LIDORRA_ABSENT_FORMAT(InitWBMP, "WBMP")
LIDORRA_ABSENT_FORMAT(InitPSD, "PSD")
LIDORRA_ABSENT_FORMAT(InitCUT, "CUT")
LIDORRA_ABSENT_FORMAT(InitXBM, "XBM")
LIDORRA_ABSENT_FORMAT(InitXPM, "XPM")
LIDORRA_ABSENT_FORMAT(InitDDS, "DDS")
LIDORRA_ABSENT_FORMAT(InitGIF, "GIF")
LIDORRA_ABSENT_FORMAT(InitHDR, "HDR")
LIDORRA_ABSENT_FORMAT(InitG3, "G3")
LIDORRA_ABSENT_FORMAT(InitSGI, "SGI")
LIDORRA_ABSENT_FORMAT(InitEXR, "EXR")
LIDORRA_ABSENT_FORMAT(InitJ2K, "J2K")
LIDORRA_ABSENT_FORMAT(InitJP2, "JP2")
LIDORRA_ABSENT_FORMAT(InitPFM, "PFM")
LIDORRA_ABSENT_FORMAT(InitPICT, "PICT")
LIDORRA_ABSENT_FORMAT(InitRAW, "RAW")
LIDORRA_ABSENT_FORMAT(InitWEBP, "WEBP")
LIDORRA_ABSENT_FORMAT(InitJXR, "JXR")

// The portable bitmap formats are registered six times, each with its name given.
void DLL_CALLCONV InitPNM(Plugin*, int) {}

/*
 * Turns the embedded image resource into a bitmap, either on the calling thread or ahead of time
 * on a worker. StartDecodingLaptopPicture launches the worker, which leaves its result in
 * DecodedAhead; LaptopPicture waits for it, hands the bitmap over and resets both shared
 * variables. With no worker running, LaptopPicture decodes on the spot, which needs COM
 * initialized on that thread.
 */
#include "ui/win32/picture_decoding.h"

#include <initializer_list>
#include <utility>
#include <wincodec.h>

namespace {

HBITMAP DecodedLaptopPicture() {
    HRSRC resource = FindResourceW(nullptr, L"LAPTOP", reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (resource == nullptr) return nullptr;
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(nullptr, resource)));
    const DWORD size = SizeofResource(nullptr, resource);
    IWICImagingFactory* factory = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) {
        return nullptr;
    }
    HBITMAP bitmap = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    // The chain stops at the first failure, leaving the later pointers null for the release loop
    // and the bitmap null for the caller.
    if (SUCCEEDED(factory->CreateStream(&stream)) && SUCCEEDED(stream->InitializeFromMemory(bytes, size)) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom))) {
        UINT width = 0, height = 0;
        converter->GetSize(&width, &height);
        BITMAPINFO info{};
        // The negative height makes the rows run from the top down, the order in which CopyPixels
        // writes them. At 32 bits a pixel needs 4 bytes and rows need no padding: 144 x 110 gives
        // 576 bytes a row and 63360 in all.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), static_cast<LONG>(width), -static_cast<LONG>(height), 1, 32,
                          BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        if (bitmap != nullptr) converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(pixels));
    }
    for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory}) {
        if (object != nullptr) object->Release();
    }
    return bitmap;
}

// The decoding started ahead, on a thread of its own with its own COM apartment (the
// imaging factory is free-threaded, and a bitmap belongs to the process).
HANDLE DecodingThread = nullptr;
// Written by the worker and read only after the wait for its end, so it needs no lock.
HBITMAP DecodedAhead = nullptr;

DWORD WINAPI DecodeAhead(void*) {
    const HRESULT initialized = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    DecodedAhead = DecodedLaptopPicture();
    if (SUCCEEDED(initialized)) CoUninitialize();
    return 0;
}

}  // namespace

void StartDecodingLaptopPicture() {
    // If the thread cannot be created the handle stays null, and LaptopPicture decodes by itself.
    if (DecodingThread == nullptr) DecodingThread = CreateThread(nullptr, 0, DecodeAhead, nullptr, 0, nullptr);
}

HBITMAP LaptopPicture() {
    if (DecodingThread == nullptr) return DecodedLaptopPicture();
    WaitForSingleObject(DecodingThread, INFINITE);
    CloseHandle(DecodingThread);
    DecodingThread = nullptr;
    // Ownership passes to the caller; a later call finds no thread and decodes a new bitmap.
    return std::exchange(DecodedAhead, nullptr);
}

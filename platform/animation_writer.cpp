// Animated WebP and APNG writers.
#include "animation_writer.h"

#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <QBuffer>
#include <cstdint>
#include <string>

#include "exceptions.h"

namespace {
QImage AsRgba(const QImage& frame) { return frame.convertToFormat(QImage::Format_RGBA8888); }

void CheckSize(const QImage& frame, int width, int height) {
  if (frame.width() != width || frame.height() != height) {
    throw Exception("animation frame of " + std::to_string(frame.width()) + " x " +
                    std::to_string(frame.height()) + " pixels, expected " + std::to_string(width) +
                    " x " + std::to_string(height));
  }
}
}  // namespace

struct WebpAnimationWriter::Encoder {
  WebPAnimEncoder* anim = nullptr;
  WebPConfig config{};
  ~Encoder() {
    if (anim != nullptr) WebPAnimEncoderDelete(anim);
  }
};

WebpAnimationWriter::WebpAnimationWriter(int width, int height, int frameMilliseconds)
    : encoder_(std::make_unique<Encoder>()),
      width_(width),
      height_(height),
      frameMilliseconds_(frameMilliseconds) {
  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) throw Exception("libwebp: version mismatch");
  options.anim_params.loop_count = 0;  // for ever
  options.allow_mixed = 0;
  // Key frames as the encoder chooses; the frames are maps with small
  // changes from one to the next.
  encoder_->anim = WebPAnimEncoderNew(width, height, &options);
  if (encoder_->anim == nullptr) throw Exception("libwebp: cannot start an animation");
  if (!WebPConfigInit(&encoder_->config)) throw Exception("libwebp: version mismatch");
  // Lossless: the map's lines and colour bar stay exact. Method 0 with low
  // effort: the fastest lossless setting, still about a tenth of the raw size
  // for these pictures.
  encoder_->config.lossless = 1;
  encoder_->config.method = 0;
  encoder_->config.quality = 10.0f;
  if (!WebPValidateConfig(&encoder_->config)) throw Exception("libwebp: invalid settings");
}

WebpAnimationWriter::~WebpAnimationWriter() = default;

void WebpAnimationWriter::Add(const QImage& frame) {
  CheckSize(frame, width_, height_);
  if (encoder_->anim == nullptr) throw Exception("libwebp: the animation is finished");
  const QImage rgba = AsRgba(frame);
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) throw Exception("libwebp: version mismatch");
  picture.use_argb = 1;
  picture.width = width_;
  picture.height = height_;
  if (!WebPPictureImportRGBA(&picture, rgba.constBits(), static_cast<int>(rgba.bytesPerLine()))) {
    WebPPictureFree(&picture);
    throw Exception("libwebp: out of memory");
  }
  const int timestamp = frames_ * frameMilliseconds_;
  const bool added =
      WebPAnimEncoderAdd(encoder_->anim, &picture, timestamp, &encoder_->config) != 0;
  WebPPictureFree(&picture);
  if (!added) {
    throw Exception(std::string("libwebp: ") + WebPAnimEncoderGetError(encoder_->anim));
  }
  ++frames_;
}

QByteArray WebpAnimationWriter::Finish() {
  if (encoder_->anim == nullptr) throw Exception("libwebp: the animation is finished");
  if (frames_ == 0) throw Exception("an animation needs at least one frame");
  // The end of the last frame.
  if (!WebPAnimEncoderAdd(encoder_->anim, nullptr, frames_ * frameMilliseconds_, nullptr)) {
    throw Exception(std::string("libwebp: ") + WebPAnimEncoderGetError(encoder_->anim));
  }
  WebPData data;
  WebPDataInit(&data);
  if (!WebPAnimEncoderAssemble(encoder_->anim, &data)) {
    throw Exception(std::string("libwebp: ") + WebPAnimEncoderGetError(encoder_->anim));
  }
  QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
  WebPDataClear(&data);
  WebPAnimEncoderDelete(encoder_->anim);
  encoder_->anim = nullptr;
  return bytes;
}

QByteArray WebpAnimationWriter::Concatenate(const std::vector<QByteArray>& parts) {
  if (parts.size() == 1) return parts.front();
  WebPMux* mux = WebPMuxNew();
  if (mux == nullptr) throw Exception("libwebp: out of memory");
  struct MuxGuard {
    WebPMux* mux;
    ~MuxGuard() { WebPMuxDelete(mux); }
  } guard{mux};
  int canvasWidth = 0, canvasHeight = 0;
  for (const QByteArray& part : parts) {
    const WebPData data{reinterpret_cast<const uint8_t*>(part.constData()),
                        static_cast<size_t>(part.size())};
    WebPMux* partMux = WebPMuxCreate(&data, 0);
    if (partMux == nullptr) throw Exception("libwebp: a part of the animation does not read");
    int width = 0, height = 0, count = 0;
    bool ok = WebPMuxGetCanvasSize(partMux, &width, &height) == WEBP_MUX_OK &&
              WebPMuxNumChunks(partMux, WEBP_CHUNK_ANMF, &count) == WEBP_MUX_OK;
    if (canvasWidth == 0) {
      canvasWidth = width;
      canvasHeight = height;
    }
    ok = ok && width == canvasWidth && height == canvasHeight;
    for (int n = 1; ok && n <= count; ++n) {
      // The frame as a bitstream of its own, with its place and timing.
      WebPMuxFrameInfo frame;
      ok = WebPMuxGetFrame(partMux, static_cast<uint32_t>(n), &frame) == WEBP_MUX_OK;
      if (ok) {
        ok = WebPMuxPushFrame(mux, &frame, 1) == WEBP_MUX_OK;
        WebPDataClear(&frame.bitstream);
      }
    }
    WebPMuxDelete(partMux);
    if (!ok) throw Exception("libwebp: the parts of the animation do not join");
  }
  WebPMuxAnimParams params;
  params.bgcolor = 0xffffffff;  // white, opaque
  params.loop_count = 0;        // for ever
  if (WebPMuxSetAnimationParams(mux, &params) != WEBP_MUX_OK ||
      WebPMuxSetCanvasSize(mux, canvasWidth, canvasHeight) != WEBP_MUX_OK) {
    throw Exception("libwebp: the parts of the animation do not join");
  }
  WebPData assembled;
  WebPDataInit(&assembled);
  if (WebPMuxAssemble(mux, &assembled) != WEBP_MUX_OK) {
    throw Exception("libwebp: the parts of the animation do not join");
  }
  QByteArray bytes(reinterpret_cast<const char*>(assembled.bytes),
                   static_cast<qsizetype>(assembled.size));
  WebPDataClear(&assembled);
  return bytes;
}

namespace {
void PutU32(QByteArray* out, uint32_t v) {
  out->append(static_cast<char>((v >> 24) & 0xff));
  out->append(static_cast<char>((v >> 16) & 0xff));
  out->append(static_cast<char>((v >> 8) & 0xff));
  out->append(static_cast<char>(v & 0xff));
}

void PutU16(QByteArray* out, uint16_t v) {
  out->append(static_cast<char>((v >> 8) & 0xff));
  out->append(static_cast<char>(v & 0xff));
}

uint32_t GetU32(const QByteArray& in, qsizetype at) {
  const auto b = [&](qsizetype i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(in[at + i]));
  };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

// A chunk: length, type, data, CRC-32 of type and data (PNG 3rd ed., 5.3).
void PutChunk(QByteArray* out, const char type[4], const QByteArray& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  QByteArray typed(type, 4);
  typed += data;
  out->append(typed);
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(typed.constData()),
              static_cast<uInt>(typed.size()));
  PutU32(out, static_cast<uint32_t>(crc));
}
}  // namespace

ApngWriter::ApngWriter(int width, int height, int frameMilliseconds)
    : width_(width), height_(height), frameMilliseconds_(frameMilliseconds) {}

QByteArray EncodeApngFrame(const QImage& frame) {
  // RGBA, so that every frame shares one IHDR; zlib level 1 as the map's
  // PNG files.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!AsRgba(frame).save(&buffer, "PNG", 80)) throw Exception("cannot encode a frame as PNG");
  return png;
}

void ApngWriter::Add(const QImage& frame) {
  CheckSize(frame, width_, height_);
  AddPng(EncodeApngFrame(frame));
}

void ApngWriter::AddPng(const QByteArray& png) {
  if (png.size() < 8 || !png.startsWith("\x89PNG\r\n\x1a\n")) {
    throw Exception("an animation frame is not a PNG file");
  }
  // The IHDR chunk comes first: its width and height.
  if (png.size() < 24 || GetU32(png, 16) != static_cast<uint32_t>(width_) ||
      GetU32(png, 20) != static_cast<uint32_t>(height_)) {
    throw Exception("animation frame of another size than " + std::to_string(width_) + " x " +
                    std::to_string(height_));
  }
  // fcTL: the whole picture, shown for frameMilliseconds, replacing the
  // frame before (dispose none, blend source).
  QByteArray control;
  PutU32(&control, sequence_++);
  PutU32(&control, static_cast<uint32_t>(width_));
  PutU32(&control, static_cast<uint32_t>(height_));
  PutU32(&control, 0);
  PutU32(&control, 0);
  PutU16(&control, static_cast<uint16_t>(frameMilliseconds_));
  PutU16(&control, 1000);
  control.append('\0');  // APNG_DISPOSE_OP_NONE
  control.append('\0');  // APNG_BLEND_OP_SOURCE
  PutChunk(&frames_, "fcTL", control);
  // Walk the frame's chunks after the 8-byte signature.
  qsizetype at = 8;
  while (at + 12 <= png.size()) {
    const uint32_t length = GetU32(png, at);
    const QByteArray type = png.mid(at + 4, 4);
    if (at + 12 + static_cast<qsizetype>(length) > png.size()) break;
    const QByteArray data = png.mid(at + 8, static_cast<qsizetype>(length));
    if (type == "IHDR" && frameCount_ == 0) {
      PutChunk(&header_, "IHDR", data);
    } else if (type == "IDAT") {
      if (frameCount_ == 0) {
        PutChunk(&frames_, "IDAT", data);
      } else {
        QByteArray fdat;
        PutU32(&fdat, sequence_++);
        fdat += data;
        PutChunk(&frames_, "fdAT", fdat);
      }
    }
    at += 12 + static_cast<qsizetype>(length);
  }
  ++frameCount_;
}

QByteArray ApngWriter::Finish() const {
  if (frameCount_ == 0) throw Exception("an animation needs at least one frame");
  QByteArray out("\x89PNG\r\n\x1a\n", 8);
  out += header_;
  QByteArray actl;
  PutU32(&actl, frameCount_);
  PutU32(&actl, 0);  // loop for ever
  PutChunk(&out, "acTL", actl);
  out += frames_;
  PutChunk(&out, "IEND", QByteArray());
  return out;
}

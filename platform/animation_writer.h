#pragma once
// Animated pictures from a sequence of frames of one size: animated WebP
// through libwebp's animation encoder (WebPAnimEncoder, libwebpmux), and
// animated PNG (APNG: the frames' own PNG data in fdAT chunks).

#include <QByteArray>
#include <QImage>
#include <memory>
#include <vector>

// Animated WebP, lossless, every frame shown for frameMilliseconds, looping.
class WebpAnimationWriter {
 public:
  // width, height: the frames' size in pixels (1 to 16383).
  WebpAnimationWriter(int width, int height, int frameMilliseconds);
  ~WebpAnimationWriter();
  WebpAnimationWriter(const WebpAnimationWriter&) = delete;
  WebpAnimationWriter& operator=(const WebpAnimationWriter&) = delete;

  // Adds the next frame (any format; converted to RGBA). Throws Exception
  // for a frame of another size or when the encoder fails.
  void Add(const QImage& frame);
  // The file's bytes. Throws Exception when the encoder fails or no frame
  // was added. The writer takes no frames after this.
  QByteArray Finish();

  // One animated WebP of the frames of `parts` in order: each part a file
  // that Finish made, of one canvas size and frame time, whose first frame
  // is a key frame covering the canvas (as the encoder makes it), so that a
  // part may follow any other. Lets parts of one animation be encoded at
  // once. Throws Exception for a part that does not read or parts of
  // different sizes.
  static QByteArray Concatenate(const std::vector<QByteArray>& parts);

 private:
  struct Encoder;
  std::unique_ptr<Encoder> encoder_;
  int width_, height_, frameMilliseconds_;
  int frames_ = 0;
};

// A frame as the PNG file that ApngWriter::AddPng takes (RGBA, zlib level 1).
// Throws Exception when it cannot be encoded.
QByteArray EncodeApngFrame(const QImage& frame);

// Animated PNG (APNG, W3C PNG 3rd edition): the first frame is also the
// picture that viewers without animation show. Every frame shown for
// frameMilliseconds, looping.
class ApngWriter {
 public:
  ApngWriter(int width, int height, int frameMilliseconds);
  // Adds the next frame; throws Exception for a frame of another size or
  // when it cannot be encoded.
  void Add(const QImage& frame);
  // Adds the next frame given as a PNG file of its own (EncodeApngFrame);
  // throws Exception when it does not read.
  void AddPng(const QByteArray& png);
  // The file's bytes. Throws Exception when no frame was added.
  QByteArray Finish() const;

 private:
  int width_, height_, frameMilliseconds_;
  QByteArray header_;  // IHDR chunk of the first frame
  QByteArray frames_;  // fcTL and IDAT / fdAT chunks
  unsigned frameCount_ = 0;
  unsigned sequence_ = 0;  // fcTL and fdAT sequence number
};

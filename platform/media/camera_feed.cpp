/*
 * Picks the lowest-numbered /dev/video node that reports video capture and reads RGB frames from
 * it through libv4l2. The search closes each node again, and the feed reopens its own on Play,
 * which settles size, stride and buffer with the driver. TakeFrame relies on all three, and a
 * descriptor of -1 marks the feed as stopped.
 */
#include "platform/media/camera_feed.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <system_error>

namespace {

constexpr int HIGHEST_DEVICE_NUMBER = 15;
constexpr glm::ivec2 WANTED_SIZE{640, 480};
constexpr size_t BYTES_PER_PIXEL = 3;

// Non-blocking, so that a read with no frame ready returns at once instead of holding up the
// caller.
int OpenDevice(const Path& device) { return v4l2_open(device.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC); }

bool CapturesVideo(const Path& device) {
  const int descriptor = OpenDevice(device);
  if (descriptor < 0) return false;
  v4l2_capability capability{};
  const bool answered = v4l2_ioctl(descriptor, VIDIOC_QUERYCAP, &capability) == 0;
  v4l2_close(descriptor);
  // device_caps describes this node alone; `capabilities` would also count what the camera's other
  // nodes can do.
  return answered && (capability.device_caps & V4L2_CAP_VIDEO_CAPTURE);
}

// libv4l converts whatever the camera sends to RGB, and lets every camera be read like a file.
class Video4LinuxFeed final : public CameraFeed {
 public:
  explicit Video4LinuxFeed(Path device) : device(std::move(device)) {}
  ~Video4LinuxFeed() override { Stop(); }

  Status Play() override {
    if (IsPlaying()) return {};
    descriptor = OpenDevice(device);
    v4l2_format format{.type = V4L2_BUF_TYPE_VIDEO_CAPTURE};
    format.fmt.pix = {.width = WANTED_SIZE.x, .height = WANTED_SIZE.y, .pixelformat = V4L2_PIX_FMT_RGB24};
    // A driver may change what it was asked for and still report success, so the pixel format is
    // compared again here and the size is read back below.
    if (descriptor < 0 || v4l2_ioctl(descriptor, VIDIOC_S_FMT, &format) != 0 ||
        format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
      // Built before Stop, whose close could overwrite errno.
      const Failure failure = Fail("cannot start {}: {}", device.string(), std::generic_category().message(errno));
      Stop();
      return failure;
    }
    size = {format.fmt.pix.width, format.fmt.pix.height};
    // Rows may be padded: at 640 pixels a row takes at least 640 * 3 = 1920 bytes, and a larger
    // bytesperline wins.
    stride = std::max<size_t>(format.fmt.pix.bytesperline, size.x * BYTES_PER_PIXEL);
    buffer.resize(stride * size.y);
    return {};
  }

  void Stop() override {
    if (IsPlaying()) v4l2_close(std::exchange(descriptor, -1));
  }

  bool IsPlaying() const override { return descriptor >= 0; }

  bool TakeFrame(Bitmap& frame) override {
    // Only a read of one whole frame counts; an error or a shorter read leaves `frame` untouched.
    if (!IsPlaying() || v4l2_read(descriptor, buffer.data(), buffer.size()) != std::ssize(buffer)) return false;
    if (frame.size != size) frame = Bitmap(size);
    auto pixel = frame.pixels.begin();
    for (int y = 0; y < size.y; ++y) {
      const uint8_t* rgb = &buffer[y * stride];
      for (int x = 0; x < size.x; ++x, rgb += BYTES_PER_PIXEL) *pixel++ = {rgb[0], rgb[1], rgb[2], UINT8_MAX};
    }
    return true;
  }

 private:
  const Path device;
  int descriptor = -1;
  glm::ivec2 size;
  size_t stride = 0;
  std::vector<uint8_t> buffer;
};

}  // namespace

std::unique_ptr<CameraFeed> FindFirstCamera() {
  for (int number = 0; number <= HIGHEST_DEVICE_NUMBER; ++number)
    if (const Path device = fmt::format("/dev/video{}", number); CapturesVideo(device))
      return std::make_unique<Video4LinuxFeed>(device);
  return nullptr;
}

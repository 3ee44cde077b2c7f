#pragma once

namespace engine {

/// Game time, real time and the calendar. All of it comes from the host, so a run can be replayed.
/// Inside a physics step, `Now` and `Delta` answer for that step.
class Time {
public:
    /// Scaled seconds since launch.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return _inStep ? _stepTime : _time; }
    static float Delta() { return _inStep ? _fixedStep : _delta; }
    static float RealNow() { return static_cast<float>(_realTime); }
    static double PreciseRealNow() { return _realTime; }
    static float RealDelta() { return _realDelta; }
    static int FrameCount() { return _frameCount; }

    /// A new scale takes effect with the next frame.
    static float Scale() { return _scale; }
    static void SetScale(float scale);
    static void SetFixedStep(float seconds);

    /// Seconds since 1970-01-01 UTC.
    static double Calendar();
    /// Detaches the calendar from the system's clock: from this moment on it advances with the frames.
    static void SetCalendar(double timestamp);
    /// Seconds that local time is ahead of UTC at that moment; 0 on a detached calendar.
    static int LocalOffset(double timestamp);

    /// For the frame loop.
    static void BeginFrame(double realSeconds);
    /// Enters the next physics step, or answers false when the steps have caught up with the frame.
    static bool NextPhysicsStep();

private:
    static inline double _time = 0, _realTime = 0, _stepTime = 0;
    static inline float _delta = 0, _realDelta = 0, _scale = 1, _fixedStep = 0.02f;
    static inline int _frameCount = 0;
    static inline bool _inStep = false;
};

}  // namespace engine

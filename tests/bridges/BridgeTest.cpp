// The ad and share bridges against a real JVM: the method names, signatures
// and argument values the host's helpers receive, the thread guard, and a
// missing Java method.
#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/jni/JavaVm.h"
#include "engine/scene/Node.h"
#include "game/bridges/ADHelp.h"
#include "game/bridges/DomobHelp.h"
#include "game/bridges/ShareSDKHelp.h"
#include "game/core/Common.h"
#include "game/core/GameConfig.h"
#include "game/screens/WinLayer.h"
#include "tests/BorrowedHome.h"

extern "C" {
// Declared by hand so the tests can call the exports as the JVM and the Java helpers would. C
// linkage keeps the names unmangled, which is how the linker finds the definitions.
jint JNI_OnLoad(JavaVM* vm, void* reserved);
void Java_com_zevarudadu_AdMobHelper_initJNI(JNIEnv*, jobject, jobject);
void Java_com_tovalle_quillop_DomobHelp_initJNI(JNIEnv*, jobject, jobject);
void Java_com_tovalle_quillop_ShareSDKHelp_initJNI(JNIEnv*, jobject, jobject);
}

namespace quillop {
namespace {

// A JNIEnv is valid only on the thread it was obtained for, here the one that creates the VM. Code
// on another thread has to start from g_vm instead.
JavaVM* g_vm = nullptr;
JNIEnv* g_env = nullptr;

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // The option points into this string rather than copying it, so the string must live until
    // JNI_CreateJavaVM returns.
    std::string classpath = std::string("-Djava.class.path=") + QUILLOP_TEST_CLASSPATH;
    JavaVMOption options[1];
    options[0].optionString = classpath.data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 1;
    args.options = options;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, &env, &args), JNI_OK);
    g_env = static_cast<JNIEnv*>(env);
  }
};

// Registered during static initialisation, before main runs the tests. googletest takes ownership
// of the environment and calls its SetUp once ahead of the first test, so all tests share one VM.
const auto* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Reads and clears what the Java helpers recorded.
std::string takeCalls() {
  // Taking also empties the log, so tests call this first to drop what earlier steps left behind.
  // The calls come back in order, joined by semicolons.
  jclass log = g_env->FindClass("com/tovalle/quillop/CallLog");
  jmethodID take = g_env->GetStaticMethodID(log, "take", "()Ljava/lang/String;");
  auto joined = static_cast<jstring>(g_env->CallStaticObjectMethod(log, take));
  const char* chars = g_env->GetStringUTFChars(joined, nullptr);
  // Copied before the release below, after which chars may no longer be read.
  std::string out = chars;
  g_env->ReleaseStringUTFChars(joined, chars);
  return out;
}

void runInitExport(const char* className, void (*initExport)(JNIEnv*, jobject, jobject)) {
  jclass cls = g_env->FindClass(className);
  ASSERT_NE(cls, nullptr) << className;
  // AllocObject makes the instance without running a Java constructor, so only the export under
  // test acts on it.
  jobject helper = g_env->AllocObject(cls);
  initExport(g_env, helper, g_env->NewStringUTF("handed over"));
}

class BridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 65540 is 0x00010004, JNI version 1.4: 1 * 65536 + 4.
    ASSERT_EQ(JNI_OnLoad(g_vm, nullptr), 65540);
    runInitExport("com/zevarudadu/AdMobHelper", Java_com_zevarudadu_AdMobHelper_initJNI);
    runInitExport("com/tovalle/quillop/DomobHelp", Java_com_tovalle_quillop_DomobHelp_initJNI);
    runInitExport("com/tovalle/quillop/ShareSDKHelp", Java_com_tovalle_quillop_ShareSDKHelp_initJNI);
    // Installed after the exports have run, so logged holds only lines written from here on. The
    // sink captures this fixture, which is why TearDown must put the previous one back before the
    // fixture is destroyed.
    previousSink = engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
  }
  void TearDown() override { engine::setLogSink(previousSink); }

  std::vector<std::string> logged;
  engine::LogSink previousSink;
};

TEST_F(BridgeTest, TheLoadHookKeepsTheVm) { EXPECT_EQ(engine::jni::getJavaVM(), g_vm); }

TEST_F(BridgeTest, TheBannerIsInitialisedThenLoadedOnceAndShownOnDemand) {
  takeCalls();
  ADHelp* ads = ADHelp::sharedInstance();
  // Creation sends the initialisation and the first load. The second sharedInstance call must
  // return the same object and send nothing, whereas showAD asks for a load again.
  EXPECT_EQ(takeCalls(), "nativeInit(0," + adPublisherId() + ");nativeLoadAd");
  EXPECT_EQ(ADHelp::sharedInstance(), ads);
  EXPECT_EQ(takeCalls(), "");
  EXPECT_TRUE(ads->showAD());
  EXPECT_EQ(takeCalls(), "nativeSetVisible(true);nativeLoadAd");
  ads->hideAD();
  EXPECT_EQ(takeCalls(), "nativeSetVisible(false)");
  EXPECT_FALSE(ads->getView()->isVisible());
}

TEST_F(BridgeTest, MovingTheBannerPassesTheAlignments) {
  ADHelp* ads = ADHelp::sharedInstance();
  takeCalls();
  ads->moveToTop();
  ads->moveToBottom();
  // The first argument stays 0 and only the second changes: 1 for top, -1 for bottom. The view
  // keeps the last value set.
  EXPECT_EQ(takeCalls(), "nativeSetAlignment(0,1);nativeSetAlignment(0,-1)");
  EXPECT_EQ(ads->getView()->getVerticalAlignment(), -1);
}

TEST_F(BridgeTest, AddingTheBannerToAScreenTellsTheHostItsParent) {
  ADHelp* ads = ADHelp::sharedInstance();
  auto screen = engine::Node::create();
  takeCalls();
  screen->addChild(ads->getView());
  ads->getView()->removeFromParent();
  // The expectation checks that a parent was passed on adding and 0 on removal, not which parent
  // it was.
  EXPECT_EQ(takeCalls(), "nativeSetParent(some);nativeSetParent(0)");
}

TEST_F(BridgeTest, InterstitialsOfBothNetworks) {
  takeCalls();
  // Fifteen lowercase letters, the form isValidPublisherId accepts. Calls of both networks land in
  // one log, where the domob prefix tells them apart.
  AdBannerView::createInterAD("abcdefghijklmno");
  AdBannerView::showInterAD();
  DomobHelp::create()->createInterAD();
  EXPECT_EQ(takeCalls(), "createInterAD(abcdefghijklmno);showInterAD;domob.createInterAD");
}

TEST_F(BridgeTest, AMissingJavaMethodIsANoOperation) {
  takeCalls();
  DomobHelp::create()->showInterAD();
  EXPECT_EQ(takeCalls(), "");
  // A failed JNI method lookup leaves NoSuchMethodError pending, and most JNI calls are not
  // allowed while an exception is pending. The bridge therefore has to clear it as well as skip
  // the call.
  EXPECT_FALSE(g_env->ExceptionCheck());
}

TEST_F(BridgeTest, ShareReceivesTheTextAndTheImagePath) {
  takeCalls();
  ShareSDKHelp::create()->showShare("快来玩 Quillop!", "/data/quillop/share.jpg");
  // JNI hands strings back in modified UTF-8, which equals plain UTF-8 for these characters, so
  // the literals compare byte for byte.
  EXPECT_EQ(takeCalls(), "showShare(快来玩 Quillop!,/data/quillop/share.jpg)");
}

TEST_F(BridgeTest, ACallFromAnUnattachedThreadAttachesCallsAndDetaches) {
  takeCalls();
  jint afterwards = JNI_OK;
  std::thread worker([&] {
    AdBannerView::showInterAD();
    void* env = nullptr;
    // Attachment belongs to a thread, so the question must be asked on the worker itself, after
    // the bridge call. The initial JNI_OK would fail the check below if this line were not
    // reached.
    afterwards = g_vm->GetEnv(&env, JNI_VERSION_1_6);
  });
  // The join also makes the worker's writes to afterwards and logged visible to this thread.
  worker.join();
  EXPECT_EQ(takeCalls(), "showInterAD");
  EXPECT_EQ(afterwards, JNI_EDETACHED);
  EXPECT_EQ(logged, std::vector<std::string>{"AdMobHelperEnv: JavaVM::GetEnv failed, assuming native thread"});
}

TEST_F(BridgeTest, ACallFromAnAttachedThreadNeitherAttachesNorDetaches) {
  // The thread that created the VM is attached already. A detach here would invalidate g_env for
  // every later test.
  AdBannerView::showInterAD();
  void* env = nullptr;
  EXPECT_EQ(g_vm->GetEnv(&env, JNI_VERSION_1_6), JNI_OK);
  EXPECT_TRUE(logged.empty());
}

TEST(PublisherId, OnlyFifteenLowercaseLettersAndDigitsPass) {
  EXPECT_TRUE(isValidPublisherId(adPublisherId()));
  EXPECT_TRUE(isValidPublisherId("0123456789abcde"));
  // The refusals cover one rule each: fourteen characters, then fifteen with capitals, then
  // fifteen with a hyphen.
  EXPECT_FALSE(isValidPublisherId("0123456789abcd"));
  EXPECT_FALSE(isValidPublisherId("0123456789ABCDE"));
  EXPECT_FALSE(isValidPublisherId("0123456789abcd-"));
}

TEST(DesktopShare, ThePictureIsCopiedUnderATimeStampedNameIntoThePicturesFolder) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("quillop-share-" + std::to_string(::getpid()));
  fs::create_directories(root / ".config");
  // The temporary stream closes at the end of the statement, so the file is complete before it is
  // read. Bilder differs from the usual Pictures, which shows that the folder comes from this
  // setting.
  std::ofstream(root / ".config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                    << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  std::ofstream(root / "share.jpg") << "jpeg bytes";
  const BorrowedHome borrowed(root);
  const std::string folder = desktopPicturesFolder();
  EXPECT_EQ(folder, (root / "Bilder").string());
  const std::string saved = copyShareImage((root / "share.jpg").string(), folder);
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(fs::path(saved).parent_path(), root / "Bilder");
  // "jpeg bytes" is 10 bytes long, so the whole file was copied. A missing source gives an empty
  // string instead of a path.
  EXPECT_EQ(fs::file_size(saved), 10u);
  EXPECT_EQ(copyShareImage((root / "missing.jpg").string(), folder), "");
  fs::remove_all(root);
}

TEST_F(BridgeTest, TheWinScreensShareHandsTheHostTheSharingTextAndTheSavedCapture) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("quillop-win-share-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // Both redirections come before the layer is made, so the capture and any settings land in the
  // temporary folder. They are global state and are reset at the end for later tests.
  engine::FileUtils::shared().setWritablePath(folder.string() + "/");
  engine::SettingsStore::useFolder(folder.string());
  auto win = engine::makeRef<WinLayer>();
  takeCalls();
  win->shareMenuClicked(nullptr);
  EXPECT_EQ(takeCalls(), "showShare(" + Common::getLocalString("share_brief") + "," + folder.string() + "/share.jpg)");
  EXPECT_TRUE(fs::exists(folder / "share.jpg"));
  engine::SettingsStore::useFolder();
  engine::FileUtils::shared().reset();
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quillop

/*
 * Applies the server's messages to the replicated objects, views and records. RegisterHandlers
 * puts one callback on the bus for each row of Handlers, and each callback passes the event's
 * NetReceiver to its function. The functions read field after field from the receiver's moving
 * position, so the order of the reads is the layout of the message. Objects are found and kept
 * through KzNetObjectManager, while scenes and entities are reached through
 * NetworkManager::Links(). Messages for an object or view that is not known are ignored.
 */
#include "client/net/ObjectMessages.h"

#include "client/core/GameEventManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/net/NetworkLinks.h"
#include "client/net/NetworkManager.h"
#include "client/net/wire/NetReceiver.h"
#include "engine/base/Log.h"

namespace client::ObjectMessages {
namespace {

using Objects = KzNetObjectManager;

// After a block that cannot be read, nothing says where the next entry begins, so the message ends there.
void ApplyProperties(KzNetObject& object, NetReceiver& message)
{
    // The 16-bit number in front of the block is an argument, so it is read before SetProperites
    // starts on the entries.
    if (!object.SetProperites(message, message.ReadUInt16()))
        message.Seek(message.Length());
}

std::shared_ptr<KzNetObject> ReadAddressedObject(NetReceiver& message)
{
    // Read in a statement of its own: C++ does not fix the order in which the arguments of a call
    // are evaluated, and the kind comes before the id. The other handlers read into locals for the
    // same reason. The result is null for an unknown object.
    const auto kind = static_cast<ObjectIDTypes>(message.ReadInt8());
    return Objects::GetNetObject(kind, message.ReadObject());
}

void HandleDeclarePropertyTable(NetReceiver& message)
{
    KzNetObject::DeclareProperties(RvNetDefine::ReadPropertyTable(message));
}

void HandleDeclareRecordTable(NetReceiver& message)
{
    KzNetObject::DeclareRecords(RvNetDefine::ReadRecordTable(message));
}

// The block goes first to the old scene object, to learn which scene is meant, and then to the new one.
void HandleEnterScene(NetReceiver& message)
{
    const std::int64_t mainPlayerID = message.ReadObject();
    const int configID = message.ReadInt32();
    // The block is read twice, so its start is remembered.
    const std::size_t block = message.Position();

    const auto oldScene = Objects::Scene();
    // Cleared first, so that a value left from the previous scene is not taken for one in this
    // block.
    oldScene->SetPropInt("MainID", 0);
    ApplyProperties(*oldScene, message);
    const int mainID = oldScene->GetPropInt("MainID");
    // A positive MainID wins over the id in the message: with configID 12, a MainID of 5 gives
    // scene 5, and a MainID of 0 gives scene 12.
    const int sceneID = mainID > 0 ? mainID : configID;
    NetworkManager::Links().ChangeScene(sceneID);

    message.Seek(block);
    // Scene() is asked again, because after ChangeScene the current scene need not be oldScene.
    Objects::Scene()->SetConfigID(sceneID);
    ApplyProperties(*Objects::Scene(), message);
    Objects::SetMainPlayerID(mainPlayerID);
}

void RemoveWithEntity(std::int64_t id)
{
    // The entity goes first, while its object is still registered.
    NetworkManager::Links().RemoveEntity(id);
    Objects::RemoveSceneObject(id);
}

void HandleAddSceneObject(NetReceiver& message)
{
    const std::int64_t id = message.ReadObject();
    const auto object = std::make_shared<KzNetObject>(id, message.ReadInt32());
    // Unlike the arguments of a call, the values in braces are evaluated from left to right, so x,
    // y and z are read in order.
    const Vec3 position{message.ReadFloat(), message.ReadFloat(), message.ReadFloat()};
    const float orient = message.ReadFloat();
    // Must stay between the orientation and the properties, or the block would be read from the
    // wrong position.
    message.Skip(RvNetDefine::UNUSED_OBJECT_BYTES);
    // The object is filled before it is handed over, so whoever learns of it through
    // AddSceneObject finds its properties set.
    ApplyProperties(*object, message);

    // An id that is already in the scene is replaced: the old entity and object are removed before
    // the new ones are added.
    if (Objects::GetSceneObject(id)) {
        RemoveWithEntity(id);
        // Forgets the object that is being replaced, should it be the main player's.
        Objects::SetMainPlayerID(Objects::MainPlayerID());
    }
    if (!NetworkManager::Links().AddSceneObject(object, position, orient))
        Log::Error("Create entity failed. object id: {} , config id: {}", id, object->ConfigID());
}

void HandleRemoveSceneObject(NetReceiver& message)
{
    RemoveWithEntity(message.ReadObject());
}

void HandleSetSceneProperty(NetReceiver& message)
{
    ApplyProperties(*Objects::Scene(), message);
}

void HandleSetObjectProperty(NetReceiver& message)
{
    if (const auto object = ReadAddressedObject(message))
        ApplyProperties(*object, message);
}

void HandleCreateView(NetReceiver& message)
{
    const int viewID = message.ReadUInt16();
    const auto view = std::make_shared<KzNetView>(viewID, message.ReadUInt16());
    // Read only to get past it to the property block.
    message.ReadInt32();
    ApplyProperties(*view, message);
    // The view is filled, then added, then announced, so a listener finds it complete. The event
    // carries no argument that says which view it was.
    Objects::AddView(view);
    GameEventManager::RaiseEvent(GameEventTypes::NetViewAdd);
}

void HandleDeleteView(NetReceiver& message)
{
    Objects::RemoveView(message.ReadUInt16());
}

void HandleSetViewPropery(NetReceiver& message)
{
    if (const auto view = Objects::GetView(message.ReadUInt16()))
        ApplyProperties(*view, message);
}

void HandleViewAdd(NetReceiver& message)
{
    if (const auto view = Objects::GetView(message.ReadUInt16())) {
        const int slot = message.ReadUInt16();
        // The object takes the id of its view, so objects in one view share an id and are told
        // apart by slot or config id.
        auto object = std::make_shared<KzNetObject>(view->ID(), message.ReadInt32());
        ApplyProperties(*object, message);
        // Added last, so that the view's change callbacks see the object with its properties. A
        // slot out of range is ignored and the object is dropped.
        view->AddViewObject(slot, std::move(object));
    }
}

void HandleViewRemove(NetReceiver& message)
{
    // Unlike an addition, a removal from a slot beyond the capacity throws std::out_of_range.
    if (const auto view = Objects::GetView(message.ReadUInt16()))
        view->RemoveViewObject(message.ReadUInt16());
}

void HandleViewChange(NetReceiver& message)
{
    if (const auto view = Objects::GetView(message.ReadUInt16())) {
        const int from = message.ReadUInt16();
        view->MoveViewObject(from, message.ReadUInt16());
    }
}

void HandleRecordAddRow(NetReceiver& message)
{
    if (const auto object = ReadAddressedObject(message)) {
        const int record = message.ReadUInt16();
        const int row = message.ReadUInt16();
        const int rowCount = message.ReadUInt16();
        // The message goes along, positioned behind the three numbers, for the contents of the
        // rows.
        object->AddRecordRow(record, row, rowCount, message);
    }
}

void HandleRecordRemoveRow(NetReceiver& message)
{
    if (const auto object = ReadAddressedObject(message)) {
        const int record = message.ReadUInt16();
        object->RemoveRecordRow(record, message.ReadUInt16());
    }
}

void HandleRecordSetValue(NetReceiver& message)
{
    if (const auto object = ReadAddressedObject(message))
        object->SetRecordValue(message.ReadUInt16(), message);
}

void HandleRecordClear(NetReceiver& message)
{
    if (const auto object = ReadAddressedObject(message))
        object->ClearRecord(message.ReadUInt16());
}

void HandleSetMultiObjectProp(NetReceiver& message)
{
    message.ReadEntries([&] {
        if (const auto object = Objects::GetSceneObject(message.ReadObject()))
            return ApplyProperties(*object, message);
        // The block of an unknown object must still be consumed, or the next entry would be read
        // from the middle of this one. A throwaway object takes it.
        KzNetObject unknown;
        ApplyProperties(unknown, message);
    });
}

void HandleAddMultiSceneObject(NetReceiver& message)
{
    // An entry has the same layout as the single message, so a change to HandleAddSceneObject
    // changes both.
    message.ReadEntries([&] { HandleAddSceneObject(message); });
}

void HandleRemoveMultiSceneObject(NetReceiver& message)
{
    message.ReadEntries([&] { HandleRemoveSceneObject(message); });
}

struct Handler {
    GameEventTypes eventType;
    void (*handle)(NetReceiver&);
};

// An event without a row here is not handled by these functions. Compressed messages need no rows
// of their own, as they raise the same events.
constexpr Handler Handlers[] = {
    {GameEventTypes::EngineDeclarePropertyTable, &HandleDeclarePropertyTable},
    {GameEventTypes::EngineDeclareRecordTable, &HandleDeclareRecordTable},
    {GameEventTypes::EngineEnterScene, &HandleEnterScene},
    {GameEventTypes::EngineAddSceneObject, &HandleAddSceneObject},
    {GameEventTypes::EngineRemoveSceneObject, &HandleRemoveSceneObject},
    {GameEventTypes::EngineSetSceneProperty, &HandleSetSceneProperty},
    {GameEventTypes::EngineSetObjectProperty, &HandleSetObjectProperty},
    {GameEventTypes::EngineCreateView, &HandleCreateView},
    {GameEventTypes::EngineDeleteView, &HandleDeleteView},
    {GameEventTypes::EngineSetViewPropery, &HandleSetViewPropery},
    {GameEventTypes::EngineViewAdd, &HandleViewAdd},
    {GameEventTypes::EngineViewRemove, &HandleViewRemove},
    {GameEventTypes::EngineViewChange, &HandleViewChange},
    {GameEventTypes::EngineRecordAddRow, &HandleRecordAddRow},
    {GameEventTypes::EngineRecordRemoveRow, &HandleRecordRemoveRow},
    {GameEventTypes::EngineRecordSetValue, &HandleRecordSetValue},
    {GameEventTypes::EngineRecordClear, &HandleRecordClear},
    {GameEventTypes::EngineSetMultiObjectProp, &HandleSetMultiObjectProp},
    {GameEventTypes::EngineAddMultiSceneObject, &HandleAddMultiSceneObject},
    {GameEventTypes::EngineRemoveMultiSceneObject, &HandleRemoveMultiSceneObject},
};

} // namespace

void RegisterHandlers()
{
    for (const Handler& handler : Handlers) {
        // The function pointer is copied into the callback, which therefore does not refer to the
        // loop variable.
        GameEventManager::RegisterEvent(handler.eventType, [handle = handler.handle](CustomParam& args) {
            if (auto* message = args.GetObject<NetReceiver>(0))
                handle(*message);
        });
    }
}

} // namespace client::ObjectMessages

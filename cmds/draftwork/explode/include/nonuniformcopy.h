// The non-uniform copy protocol: for entity kinds that cannot take a
// non-uniform scaling as they are (polylines with arcs, leaders, texts,
// block references with attributes), copies outside the drawing that show
// them transformed. Registered on the entity classes only while an explode
// runs (the explode of a non-uniformly scaled block reference asks the
// protocol for the entities of its block).
#pragma once

#include "DbNonUniformCopy.h"

class CHxNonUniformCopyPE : public OdDbNonUniformCopyProtocol {
 public:
  // The run-time class is made at registration: the protocol's objects
  // answer it.
  OdRxClass* isA() const override;
  static OdRxClass* desc();
};

// Every entity class without a more specific rule: the transformed copy;
// an entity that cannot be copied goes to failedIds (a helix is copied
// untransformed).
class CHxEntityNonUniformCopyPE : public CHxNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// Light-weight polylines: the transformed copies of their segments.
class CHxPolylineNonUniformCopyPE : public CHxNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// 2D polylines: simple ones as light-weight polylines; fitted ones keep
// their kind with every vertex transformed.
class CHx2dPolylineNonUniformCopyPE : public CHxPolylineNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// 3D polylines: a transformed clone.
class CHx3dPolylineNonUniformCopyPE : public CHxPolylineNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// Leaders: their exploded arrowheads, lines and splines.
class CHxLeaderNonUniformCopyPE : public CHxNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// Multileaders: their exploded parts, texts and blocks by their own rules.
class CHxMleaderUniformCopyPE : public CHxNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// Multiline texts: the transformed copies of their exploded texts.
class CHxExplodedAndNonUniformCopyPE : public CHxNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// Block references: a reference with the combined transformation; its
// attributes keep their values.
class CHxBlockRefenceNonUniformCopyPE : public CHxNonUniformCopyPE {
 public:
  OdResult nonUniformCopy(const OdDbEntity* entity, const OdGeMatrix3d& xform, OdRxObjectPtrArray& pieces,
                          OdDbObjectIdArray& failedIds) const override;
};

// Makes the protocol class (anew after an unregister) and attaches one
// object of each rule to its entity class.
void registerNonUniformCopyPE();
// Detaches and deletes the objects and the protocol class.
void unregisterNonUniformCopyPE();

// Registered for the lifetime of the object (around one explode run).
class NonUniformCopyScope {
 public:
  NonUniformCopyScope() { registerNonUniformCopyPE(); }
  ~NonUniformCopyScope() { unregisterNonUniformCopyPE(); }
  NonUniformCopyScope(const NonUniformCopyScope&) = delete;
  NonUniformCopyScope& operator=(const NonUniformCopyScope&) = delete;
};

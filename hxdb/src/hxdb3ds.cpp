#include "hxdb3ds.h"

#include <cwctype>
#include <fstream>
#include <vector>

#include "DbPolyFaceMesh.h"
#include "Hx3dsReader.h"
#include "OdString.h"

bool hxdb3dsIn(const OdString& fileName, OdArray<void*, OdMemoryAllocator<void*>>& entities) {
  int n = fileName.getLength();
  if (n < 4) return false;
  OdString ext = fileName.right(4);
  if (ext.compareNoCase(L".3ds") != 0) return false;
  std::ifstream in(fileName.utf8().c_str(), std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff len = in.tellg();
  if (len < 0) return false;
  in.seekg(0, std::ios::beg);
  std::vector<uint8_t> data(size_t(len) + 1, 0);
  if (len > 0 && !in.read(reinterpret_cast<char*>(data.data()), len)) return false;
  std::vector<hxdb::Mesh3ds> meshes;
  if (!hxdb::read3ds(data.data(), size_t(len), meshes)) return false;
  for (const auto& m : meshes) {
    OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
    mesh->setColorIndex(7, true);
    for (const auto& f : m.faces)
      for (const auto& corner : f) {
        OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::createObject();
        v->setPosition(OdGePoint3d(corner[0], corner[1], corner[2]));
        mesh->appendVertex(v);
      }
    for (size_t i = 0; i < m.faces.size(); ++i) {
      OdDbFaceRecordPtr face = OdDbFaceRecord::createObject();
      for (OdUInt16 k = 0; k < 3; ++k) face->setVertexAt(k, OdInt16(3 * i + k + 1));
      mesh->appendFaceRecord(face);
    }
    entities.append(mesh.detach());
  }
  return true;
}

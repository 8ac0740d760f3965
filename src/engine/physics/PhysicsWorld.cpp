#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

// The parts of the library's world that the engine puts in place of its own: a solver row worked four lanes at a
// time, a filter that pairs only what may meet when one of the two is simulated, and sweeps left out where nothing
// is near.

namespace Engine {

#ifdef __SSE2__
namespace {

/// The library's own sums, in its order, with its products worked four at a time.
struct Lanes {
    static __m128 Of(const btVector3& v) { return _mm_loadu_ps(v.m_floats); }
    static float Dot(__m128 a, __m128 b) {
        const __m128 products = _mm_mul_ps(a, b);
        const __m128 y = _mm_shuffle_ps(products, products, _MM_SHUFFLE(1, 1, 1, 1));
        return _mm_cvtss_f32(_mm_add_ss(_mm_add_ss(products, y), _mm_movehl_ps(products, products)));
    }
    /// Adds to x, y and z, and leaves the fourth lane, which the library does not use, as it was.
    static void Add(btVector3& to, __m128 value) {
        const __m128 xyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
        _mm_storeu_ps(to.m_floats, _mm_add_ps(Of(to), _mm_and_ps(value, xyz)));
    }
    static void Push(btSolverBody& body, const btVector3& normal, const btVector3& turn, float impulse) {
        if (!body.m_originalBody) return;
        const __m128 amount = _mm_set1_ps(impulse);
        Add(body.m_deltaLinearVelocity,
            _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Of(normal), Of(body.m_invMass)), amount), Of(body.m_linearFactor)));
        Add(body.m_deltaAngularVelocity, _mm_mul_ps(Of(turn), _mm_mul_ps(amount, Of(body.m_angularFactor))));
    }
};

/// One pass over one row of a constraint, as the library does it, which is most of the time that a ragdoll takes.
btScalar SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& row) {
    using L = Lanes;
    btScalar impulse = row.m_rhs - row.m_appliedImpulse * row.m_cfm;
    const btScalar towardA = L::Dot(L::Of(row.m_contactNormal1), L::Of(a.m_deltaLinearVelocity)) +
                             L::Dot(L::Of(row.m_relpos1CrossNormal), L::Of(a.m_deltaAngularVelocity));
    const btScalar towardB = L::Dot(L::Of(row.m_contactNormal2), L::Of(b.m_deltaLinearVelocity)) +
                             L::Dot(L::Of(row.m_relpos2CrossNormal), L::Of(b.m_deltaAngularVelocity));
    impulse -= towardA * row.m_jacDiagABInv;
    impulse -= towardB * row.m_jacDiagABInv;
    const btScalar sum = row.m_appliedImpulse + impulse;
    if (sum < row.m_lowerLimit) {
        impulse = row.m_lowerLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_lowerLimit;
    } else if (sum > row.m_upperLimit) {
        impulse = row.m_upperLimit - row.m_appliedImpulse;
        row.m_appliedImpulse = row.m_upperLimit;
    } else {
        row.m_appliedImpulse = sum;
    }
    L::Push(a, row.m_contactNormal1, row.m_angularComponentA, impulse);
    L::Push(b, row.m_contactNormal2, row.m_angularComponentB, impulse);
    return impulse * (1. / row.m_jacDiagABInv);
}

}  // namespace
#endif

btScalar PhysicsSystem::Solver::solveGroupCacheFriendlySetup(btCollisionObject** bodies, int bodyCount,
                                                             btPersistentManifold** manifolds, int manifoldCount,
                                                             btTypedConstraint** constraints, int constraintCount,
                                                             const btContactSolverInfo& info, btIDebugDraw* drawer) {
    const btScalar result = btSequentialImpulseConstraintSolver::solveGroupCacheFriendlySetup(
        bodies, bodyCount, manifolds, manifoldCount, constraints, constraintCount, info, drawer);
#ifdef __SSE2__
    // The setup picks the library's own whenever the solver's mode changes.
    m_resolveSingleConstraintRowGeneric = SolveRow;
#endif
    return result;
}

bool PhysicsSystem::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isSimulated = [](const btBroadphaseProxy* proxy) {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           (b->m_collisionFilterGroup & a->m_collisionFilterMask) && (isSimulated(a) || isSimulated(b));
}

void PhysicsSystem::SweepingWorld::createPredictiveContacts(btScalar timeStep) {
    const Sweeps skipped = SkipSweepsInTheClear(timeStep);
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    Restore(skipped);
}

void PhysicsSystem::SweepingWorld::integrateTransforms(btScalar timeStep) {
    const Sweeps skipped = SkipSweepsInTheClear(timeStep);
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    Restore(skipped);
}

void PhysicsSystem::SweepingWorld::Restore(const Sweeps& sweeps) {
    for (const auto& [body, threshold] : sweeps) body->setCcdMotionThreshold(threshold);
}

PhysicsSystem::SweepingWorld::Sweeps PhysicsSystem::SweepingWorld::SkipSweepsInTheClear(btScalar timeStep) {
    // The bodies of one island are looked at together, as they mostly travel together: where nothing that any of
    // them meets is within the box that they all sweep through, none of them can hit anything on the way, and a
    // sweep would find nothing. Anything in the box that they meet, one of them included, keeps all their sweeps.
    struct Reach {
        int island;
        btVector3 low, high;
        int group = 0, mask = 0;
        bool isClear = true;
    };
    struct Fast {
        btRigidBody* body;
        std::size_t reach;
        btScalar threshold;
    };
    std::vector<Reach> reaches;
    std::vector<Fast> fast;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        const btVector3 travel = body.getLinearVelocity() * timeStep;
        if (!body.isActive() || body.isStaticOrKinematicObject() || body.getCcdSquareMotionThreshold() == 0 ||
            body.getCcdSquareMotionThreshold() >= travel.length2())
            continue;
        // The sphere that is swept lies within the shape; a turn during the step may widen its path a little.
        btVector3 low, high;
        body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
        const btVector3 turn(btVector3(1, 1, 1) * body.getCcdSweptSphereRadius() *
                             (body.getAngularVelocity().length() * timeStep));
        low.setMin(low + travel);
        high.setMax(high + travel);
        low -= turn;
        high += turn;

        const int island = body.getIslandTag() >= 0 ? body.getIslandTag() : -2 - i;
        auto reach = std::ranges::find(reaches, island, &Reach::island);
        if (reach == reaches.end()) reach = reaches.insert(reach, Reach{island, low, high});
        reach->low.setMin(low);
        reach->high.setMax(high);
        reach->group |= body.getBroadphaseHandle()->m_collisionFilterGroup;
        reach->mask |= body.getBroadphaseHandle()->m_collisionFilterMask;
        fast.push_back({&body, std::size_t(reach - reaches.begin()), body.getCcdMotionThreshold()});
    }

    struct Obstacles final : btBroadphaseAabbCallback {
        explicit Obstacles(Reach& reach) : reach(reach) {}
        bool process(const btBroadphaseProxy* proxy) override {
            reach.isClear &=
                !((proxy->m_collisionFilterGroup & reach.mask) && (reach.group & proxy->m_collisionFilterMask));
            return reach.isClear;
        }
        Reach& reach;
    };
    for (Reach& reach : reaches) {
        Obstacles obstacles(reach);
        getBroadphase()->aabbTest(reach.low, reach.high, obstacles);
    }

    Sweeps skipped;
    for (const Fast& body : fast)
        if (reaches[body.reach].isClear) {
            skipped.emplace_back(body.body, body.threshold);
            body.body->setCcdMotionThreshold(0);
        }
    return skipped;
}

}  // namespace Engine

#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace arv::servicos {

// The codes the query narrows the process steps by; an empty one adds no condition.
struct FiltrosProcesso {
    std::optional<qint64> AST;
    std::optional<qint64> TOP;
    std::optional<qint64> PRC;
    std::optional<qint64> PSE;
    std::optional<qint64> CFS;
    std::optional<qint64> CMS;
    std::optional<qint64> IDPSE;
};

// Columns of the result grid, in grid order.
namespace coluna_passo {
enum : int {
    PSE = 0,
    PROCESSO,
    PRC,
    PROCEDIMENTO,
    TOP,
    TOPICO,
    AST,
    ASSUNTO,
    CFS,
    FORMULARIO,
    REVISAO,
    CMS,
    MODULO,
    SPSE,
    DSIC,
    STATUS,
    TOTAL
};
}

// One step found: its grid cells and its state number.
struct PassoEncontrado {
    QStringList celulas; // coluna_passo::TOTAL texts, empty for NULL
    std::optional<qint64> IDPSE;
};

// The live steps that match every filter given, with their procedure, topic,
// subject, form, module and state; ordered by action text (porNome) or by step.
std::vector<PassoEncontrado> pesquisarPassos(const FiltrosProcesso &f, bool porNome);

// The state number of every live step of the documentation (NULL as none).
std::vector<std::optional<qint64>> estadosDosPassos();

// The tally of implementation states: the total, one count per state 1 to 11 and
// one for steps with no state or another number.
class EstatisticaEstados {
public:
    static constexpr int kEstados = 11;

    void contar(const std::optional<qint64> &idpse);
    qint32 total() const { return total_; }
    // 1 to 11; 0 for the steps without a defined state.
    qint32 contagem(int estado) const { return contagens_.at(static_cast<size_t>(estado)); }
    // The state's share of the total, "###,##0.00" in the Brazilian form; "0,00" when the total is 0.
    QString percentual(int estado) const;

private:
    qint32 total_ = 0;
    std::array<qint32, kEstados + 1> contagens_{};
};

} // namespace arv::servicos

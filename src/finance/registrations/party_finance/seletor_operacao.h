#pragma once

#include "finance/registrations/operations/catalogo_opfi.h"
#include "finance/registrations/party_finance/ficha_parte_dados.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;

namespace arv::cadastros {

// What an entry screen stores of a payment choice. A code of 0 means nothing is
// chosen (the saves store NULL).
struct EscolhaOperacao {
    qint32 tOPFI = 0;
    qint32 fOPFI = 0;
    qint32 OPFI = 0;
    std::optional<qint32> pOPFI; // the instalment term (type 3)
    QString tipo, forma, operacao, prazo;
    int parcelas = 1;
    // Days after the document date of each instalment: the form's days for type 1,
    // the term's days for type 3; empty when the screen proposes its own date.
    std::vector<int> dias;
    bool vencimentoEditavel = false;
};

// The choice a side's stored terms show: codes and names as read, one instalment
// when none is stored.
EscolhaOperacao escolhaGuardada(const OperacaoGuardada &o);

// Which screen's rules the chain follows. The posting screens offer the side's
// operations for every type; the finance records of clients and suppliers keep
// their own lists for cash, instalments and discounts, and the client's record
// refuses the form "ATRASADO" and the operations that do not bill. The freight
// sub-form fixes the form for every type but 1, lists type names flagged for
// cash, term and instalments as its operations, and takes any other type as its
// own form and operation. The approval list's payment filter lists, for
// instalments, the type names flagged for them (no count nor term), and shows
// types 4 and 8 with their form's name as operation without choosing one, type 4
// standing for the form of code 4. The repair of a decided order's terms lists,
// for instalments, every operation flagged for them with the form open to a
// change, and for the types without rules of their own the type names flagged
// for them. The customer order's billing lists for cash and discounts the
// operations flagged on the payables side, for instalments and for the types
// without rules of their own the type names flagged for them, and shows types 4
// and 8 with their form's name as operation without choosing one, the list as the
// earlier type left it. The partners' expenses follow the posting screens but
// show types 4 and 8 with their form's name as operation without choosing one,
// and leave the form open to a change for instalments.
enum class PerfilSeletor {
    Lancamento,
    FichaCliente,
    FichaFornecedor,
    Frete,
    FiltroOcf,
    ReparoOcf,
    CobrancaOcc,
    DespesaSocio
};

// objectNames of the five combos (a screen with two chains names them apart).
struct NomesSeletor {
    const char *tipo = "CMBTIPO_OPFI";
    const char *forma = "CMBFORMA_OPFI";
    const char *operacao = "CMBOPFI";
    const char *parcela = "CMBPARCELA";
    const char *prazo = "CMBPRAZO_OPFI";
};

struct ConfiguracaoSeletor {
    Lado lado = Lado::Receita;
    PerfilSeletor perfil = PerfilSeletor::Lancamento;
    NomesSeletor nomes;
    // False: the selector lays nothing out and the screen places the five combos
    // in its own frames.
    bool layoutProprio = true;
    // The client's services side, which also refuses the promissory note.
    bool servico = false;
};

// The type > form > operation > term chain of every entry screen: five combos
// filled from the catalogue by the rules of the fixed type codes. Every item
// carries its key: a pick keeps the key of the item picked, never a key found
// again by name, and a pick clears what depended on the earlier choice.
class SeletorOperacao final : public QWidget {
    Q_OBJECT

public:
    explicit SeletorOperacao(Lado lado, QWidget *pai = nullptr);
    explicit SeletorOperacao(const ConfiguracaoSeletor &configuracao, QWidget *pai = nullptr);

    QComboBox *const CMBTIPO_OPFI;
    QComboBox *const CMBFORMA_OPFI;
    QComboBox *const CMBOPFI;
    QComboBox *const CMBPARCELA;
    QComboBox *const CMBPRAZO_OPFI;

    // Refills the types of the side and clears every choice.
    void recarregar();
    // Offers these types instead (a billing type's rule) and clears every choice.
    void definirTipos(const std::vector<ItemCatalogo> &tipos);
    // Clears every choice below the type list.
    void limparEscolha();
    // Empties the chosen form and what follows it, or the operation alone; the
    // type and the lists stay.
    void limparForma();
    void limparOperacao();
    // Shows a stored choice: the lists of its type as a pick would fill them, with
    // the stored items chosen (a stored item missing from a list is shown all the
    // same), and no pick reaction run.
    void mostrar(const EscolhaOperacao &escolha);

    // Runs each pick reaction inside the screen's guard, under the procedure of
    // that combo; without one they run as they are.
    enum class Etapa { Tipo, Forma, Operacao, Parcela, Prazo };
    using Guarda = std::function<void(Etapa etapa, const std::function<void()> &corpo)>;
    void definirGuarda(Guarda guarda) { guarda_ = std::move(guarda); }

    const EscolhaOperacao &escolha() const { return escolha_; }
    // The instalment part (count and term) belongs to the chosen type.
    bool parcelado() const { return escolha_.tOPFI == 3; }

Q_SIGNALS:
    void escolhaMudou();
    // The user's picks, after the chain has followed them.
    void tipoEscolhido(qint32 tOPFI);
    void operacaoEscolhida(qint32 OPFI);
    // The instalment part is shown (type 3) or hidden.
    void parcelamentoVisivel(bool visivel);

private:
    void tipoEscolhidoPeloUsuario();
    void formaEscolhida();
    void operacaoEscolhidaPeloUsuario();
    void parcelaEscolhida();
    void prazoEscolhido();
    void preencherDoTipo(qint32 t, const QString &nome);
    void escolherOperacaoFixa(const QString &nome);
    // The same, on the finance records under the operation handler's tag.
    void escolherOperacaoFixaNaEtapa(const QString &nome);
    void mostrarOperacaoSemCodigo(const QString &nome);
    void mostrarNomeSemCodigo(const QString &nome);
    bool recusarOperacao();
    void reconstruirPrazos();
    void oferecerParcelas();
    QStringList flagsOperacoes(qint32 tipo) const;
    bool ficha() const
    {
        return config_.perfil == PerfilSeletor::FichaCliente || config_.perfil == PerfilSeletor::FichaFornecedor;
    }
    void preencherDoTipoFrete(qint32 t, const QString &nome);

    void rodar(Etapa etapa, void (SeletorOperacao::*reacao)());
    void rodar(Etapa etapa, const std::function<void()> &passo);

    ConfiguracaoSeletor config_;
    // While a user's type pick on a finance record runs: nested handlers keep their own tags.
    bool handlersProprios_ = false;
    EscolhaOperacao escolha_;
    Guarda guarda_;
};

} // namespace arv::cadastros

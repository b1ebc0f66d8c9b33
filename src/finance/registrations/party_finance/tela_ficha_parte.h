#pragma once

#include "core/db/aviso.h"
#include "core/db/resultado.h"
#include "core/ui/tela.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace arv::partes {
class PesquisaPartes;
struct ParteEncontrada;
struct ProcedimentosPesquisa;
struct RegistroPartes;
enum class OrdemPartes;
}

namespace arv::cadastros {

struct CadastroParte;

// What the client's and the supplier's finance records have in common: the party
// search that picks the party, the party's register frame, its status lights, and
// the rules both apply alike to the search, the buttons, the payment chains of
// their two sides, a change and a delete. Each screen adds its own pages.
class TelaFichaParte : public ui::Tela {
    Q_OBJECT

public:
    ~TelaFichaParte() override;

    QLabel *const LBLAJUDA;
    QGroupBox *const FRAOPCAO;
    QComboBox *const CMBOPCAO;
    QGroupBox *const FRAORDEN;
    QComboBox *const CMBORDENAR;
    partes::PesquisaPartes *const PESQUISA; // FRAGRID and GRIDDADOS

    QTabWidget *const TABGERAL;
    QGroupBox *const FRARAZAOSOCIAL;
    QLabel *const LBLTIPORAZAO;
    QLabel *const LBLRAZAOSOCIAL;
    QLabel *const LBLCNPJCPF;
    QLabel *const LBLIERG;
    QLabel *const LBLENDERECO;
    QLabel *const LBLNUMERO;
    QLabel *const LBLCOMPLEMENTO;
    QLabel *const LBLBAIRRO;
    QLabel *const LBLCIDADE;
    QLabel *const LBLUFDESTINO;
    QLabel *const LBLCEP;
    QLabel *const LBLddd;
    QLabel *const LBLTELEFONE;
    QLabel *const LBLEMAIL;
    QLabel *const LBLCONTATO_PRINCIPAL;

    QGroupBox *const FRAOUTRASINFO;
    QGroupBox *const FRAMOSTRA;
    QLabel *const LBLSPS;
    QLabel *const LBLSTATUSARVENTIS;
    QLabel *const LBLSTATUSPARADO;

    // The party in hand (LBLCRS).
    std::optional<qint32> LBLCRS;

protected:
    // legendaStatus: the caption of the status frame FRAMOSTRA.
    TelaFichaParte(qint32 cfs, const QString &legendaStatus, const db::Sessao &sessao, QWidget *pai);

    // The guard of one pick of a side's payment chain: its procedure number, or the
    // tag it kept from the screen it was copied from, and the procedure's name.
    struct GuardaEtapa {
        GuardaEtapa(int procedimento, QString nome) : procedimento(procedimento), nome(std::move(nome)) {}
        GuardaEtapa(QString etiqueta, QString nome) : nome(std::move(nome)), etiqueta(std::move(etiqueta)) {}
        int procedimento = 0;
        QString nome;
        QString etiqueta; // when given, guards instead of the number
    };

    // The labels both screens fill: the user may copy from them.
    static constexpr ui::kit::Rotulo kDado{.selecionavel = true};
    static QString texto(const db::Campo &c);
    static std::optional<qint32> chaveOuNada(qint32 k);
    // A record laid out anew shows its side's instalments only for the operation
    // against a receipt (7); the pickers show them later as the payment type is chosen.
    static constexpr qint32 kOperacaoComParcelas = 7;
    static bool parcelasNoLayout(const SeletorOperacao *s) { return s->escolha().OPFI == kOperacaoComParcelas; }
    // A failed check: the box of the information icon under the validation title,
    // then the focus on foco (none: it stays where it is).
    ui::Inconsistencia falha(const QString &texto, QWidget *foco);

    // The search panel: mode box ("DIRETO GRID"), order and the party search of the
    // register; a click on a party shows it.
    void montarPesquisa(const partes::RegistroPartes &registro, const partes::ProcedimentosPesquisa &procedimentos);
    // The first page: the register frame under the screen's document captions. The
    // screen may add rows to the frame's form.
    QFormLayout *montarPaginaTitular(const QString &titulo, const QString &legendaDocumento,
                                     const QString &legendaInscricao);
    // The status lights in FRAMOSTRA, porLinha to a row, passoLinha grid rows apart,
    // with the status number and texts below them.
    void montarLuzes(std::span<QLabel *> luzes, std::span<const char *const> nomes,
                     std::span<const char *const> legendas, int porLinha, int passoLinha);
    // The search above the record's tabs.
    void montarCorpo();
    // The standard buttons; the delete button runs BtExcluir_Click under its tag.
    void criarBotoes();
    // Runs each pick of the side's chain under its guard, in the order of the chain's steps.
    void guardarEtapas(SeletorOperacao *seletor, const std::array<GuardaEtapa, 5> &guardas);
    // A chain of one side of the record, laid out by the screen.
    static SeletorOperacao *seletor(QWidget *pai, Lado lado, PerfilSeletor perfil, bool servico,
                                    const NomesSeletor &nomes);

    // Clears the search, the register labels and the party in hand.
    void LIMPAR_CAMPOS() override;
    // The search orders by name.
    void CARREGAR_COMBO() override;

    // Type, name, address and documents of the party's register row.
    void mostrarCadastroParte(const CadastroParte &c, const QString &nome);
    // Paints the status lights by the registration status LBLSPS as etapas reads it;
    // every light but luzSemInicio starts in the colour of a step to do.
    void mostrarLuzes(std::span<QLabel *const> luzes, std::size_t luzSemInicio, QString (*etapas)(qint32));
    // Lays the search out for the mode. True in "SEL", with the party in hand: the
    // search stays as chosen, disabled, the help says whether the record is kept
    // (manter) or consulted, and the record's tabs are shown, each still hidden.
    bool mostrarPesquisa(bool manter, bool consultar);
    // Help and exit always, cancel once a step is chosen, change and delete on the
    // kept party. True in "SEL".
    bool mostrarBotoesFicha(bool manter);

    // In "SEL": the party's registration status admits the step.
    std::optional<ui::Inconsistencia> consistirParte(const std::function<db::Verificacao(qint32)> &verificar);
    // Type, form and operation of both sides, goods before services; parte names the
    // party in the operation's message. A missing operation puts the focus on its
    // list, or, where the screen says so (focoNaOperacao false), leaves the focus
    // where it is and puts the services list first in the tab order.
    std::optional<ui::Inconsistencia> consistirOperacoes(const SeletorOperacao *com, const SeletorOperacao *serv,
                                                         const QString &parte, bool focoNaOperacao = true);
    // Instalment count and term of each side paid in instalments, goods first; a
    // side whose instalments are missing shows them, for the focus to reach them.
    std::optional<ui::Inconsistencia> consistirParcelas(SeletorOperacao *com, SeletorOperacao *serv);
    // The operation, form, instalments and term of one side as a save writes them,
    // nothing where nothing is chosen.
    template <typename Termos>
    static Termos termosDaOperacao(const SeletorOperacao *s)
    {
        const EscolhaOperacao &e = s->escolha();
        Termos t;
        t.OPFI = chaveOuNada(e.OPFI);
        t.fOPFI = chaveOuNada(e.fOPFI);
        t.TPAR = e.tOPFI != 0 ? std::optional<qint32>(s->parcelado() ? e.parcelas : 1) : std::nullopt;
        if (s->parcelado())
            t.pOPFI = e.pOPFI;
        return t;
    }

    bool modoEdicao() const;
    // "Alterar": the frames open for editing, save in place of change and delete.
    void abrirParaAlterar(std::initializer_list<QWidget *> quadros);
    // After the user confirms, deletes the terms of the party in hand and starts over.
    void excluirFicha(void (*excluir)(qint32 crs));
    virtual void BtExcluir_Click() = 0;

private:
    void GRIDDADOS_Click(const partes::ParteEncontrada &parte);
};

} // namespace arv::cadastros

#include "finance/registrations/party_finance/financeiro_frmcadastro_fornecedor_fin.h"

#include "checks/cadastro.h"
#include "checks/status_etapas.h"
#include "core/db/status.h"
#include "core/ui/ajuda.h"
#include "core/ui/avisos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/accounts/exibicao_titular.h"
#include "finance/registrations/party_finance/seletor_operacao.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;

namespace {

// Guard procedure numbers of this screen.
namespace proc {
constexpr int CmbOpcao_Click = 10;
constexpr int CMBTIPOOPERACAOFI_COM_Click = 28;
constexpr int CMBOPERACAOFI_COM_Click = 30;
constexpr int CMBPARCELA_COM_Click = 31;
constexpr int CMBPRAZOOPERACAOFI_COM_Click = 32;
constexpr int CMBTIPOOPERACAOFI_SERV_Click = 33;
constexpr int CMBFORMAOPERACAOFI_SERV_Click = 34;
constexpr int CMBOPERACAOFI_SERV_Click = 35;
constexpr int CMBPARCELA_SERV_Click = 36;
constexpr int CMBPRAZOOPERACAOFI_SERV_Click = 37;
constexpr int BTNOTIFICAR_Click = 40;
constexpr int GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO = 41;
constexpr int BTDESNOTIFICAR_Click = 42;
constexpr int CARREGAR_GRIDNOTIFICA = 43;
constexpr int AJUSTAR_GRIDNOTIFICA = 44;
constexpr int BtExcluir_Click = 105;
} // namespace proc

const QString kTituloValidacao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
constexpr int kMaxObservacao = 255;

QLabel *rotulo(QWidget *pai, const char *nome)
{
    auto *l = nomeado(new QLabel(pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QComboBox *lista(QWidget *pai, const char *nome)
{
    auto *c = nomeado(new QComboBox(pai), nome);
    c->setMinimumContentsLength(18);
    return c;
}

QPlainTextEdit *observacao(QWidget *pai, const char *nome)
{
    auto *t = nomeado(new QPlainTextEdit(pai), nome);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setMaximumHeight(80);
    t->setProperty("maxLength", kMaxObservacao); // the limit, read as a line box's
    // At most 255 characters, and typed in capitals like everything on the screen.
    QObject::connect(t, &QPlainTextEdit::textChanged, t, [t] {
        const QString atual = t->toPlainText();
        const QString ajustado = atual.toUpper().left(kMaxObservacao);
        if (ajustado != atual) {
            QTextCursor c = t->textCursor();
            const int pos = qMin(c.position(), static_cast<int>(ajustado.size()));
            t->setPlainText(ajustado);
            c = t->textCursor();
            c.setPosition(pos);
            t->setTextCursor(c);
        }
    });
    return t;
}

QString texto(const db::Campo &c)
{
    return c.value_or(QString());
}

QString dataTela(const db::Campo &c)
{
    if (!c)
        return QString();
    const QDate d = QDate::fromString(c->left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : *c;
}

QString hora(const db::Campo &c)
{
    if (!c)
        return QString();
    const QTime h = QTime::fromString(c->left(8), QStringLiteral("HH:mm:ss"));
    return h.isValid() ? h.toString(QStringLiteral("HH:mm:ss")) : *c;
}

std::optional<qint32> chaveOuNada(qint32 k)
{
    return k != 0 ? std::optional<qint32>(k) : std::nullopt;
}

TermosLadoFornecedor termos(const SeletorOperacao *s)
{
    const EscolhaOperacao &e = s->escolha();
    TermosLadoFornecedor t;
    t.OPFI = chaveOuNada(e.OPFI);
    t.fOPFI = chaveOuNada(e.fOPFI);
    t.TPAR = e.tOPFI != 0 ? std::optional<qint32>(s->parcelado() ? e.parcelas : 1) : std::nullopt;
    if (s->parcelado())
        t.pOPFI = e.pOPFI;
    return t;
}

SeletorOperacao *seletor(QWidget *pai, bool servico)
{
    ConfiguracaoSeletor c;
    c.lado = Lado::Despesa;
    c.perfil = PerfilSeletor::FichaFornecedor;
    c.layoutProprio = false;
    c.servico = servico;
    if (servico)
        c.nomes = {"CMBTIPOOPERACAOFI_SERV", "CMBFORMAOPERACAOFI_SERV", "CMBOPERACAOFI_SERV", "CMBPARCELA_SERV",
                   "CMBPRAZOOPERACAOFI_SERV"};
    else
        c.nomes = {"CMBTIPOOPERACAOFI_COM", "CMBFORMAOPERACAOFI_COM", "CMBOPERACAOFI_COM", "CMBPARCELA_COM",
                   "CMBPRAZOOPERACAOFI_COM"};
    return new SeletorOperacao(c, pai);
}

} // namespace

FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN(const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', 211, sessao, pai), LBLAJUDA(rotulo(this, "LBLAJUDA")),
      FRAOPCAO(nomeado(new QGroupBox(QStringLiteral("SELECIONE"), this), "FRAOPCAO")),
      CMBOPCAO(lista(this, "CMBOPCAO")),
      FRAORDEN(nomeado(new QGroupBox(QStringLiteral("ORDENAR POR"), this), "FRAORDEN")),
      CMBORDENAR(lista(this, "CMBORDENAR")), PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAOSOCIAL(nomeado(new QGroupBox(this), "FRARAZAOSOCIAL")), LBLTIPORAZAO(rotulo(this, "LBLTIPORAZAO")),
      LBLRAZAOSOCIAL(rotulo(this, "LBLRAZAOSOCIAL")), LBLCNPJCPF(rotulo(this, "LBLCNPJCPF")),
      LBLIERG(rotulo(this, "LBLIERG")), LBLENDERECO(rotulo(this, "LBLENDERECO")), LBLNUMERO(rotulo(this, "LBLNUMERO")),
      LBLCOMPLEMENTO(rotulo(this, "LBLCOMPLEMENTO")), LBLBAIRRO(rotulo(this, "LBLBAIRRO")),
      LBLCIDADE(rotulo(this, "LBLCIDADE")), LBLUFDESTINO(rotulo(this, "LBLUFDESTINO")), LBLCEP(rotulo(this, "LBLCEP")),
      LBLddd(rotulo(this, "LBLddd")), LBLTELEFONE(rotulo(this, "LBLTELEFONE")), LBLEMAIL(rotulo(this, "LBLEMAIL")),
      LBLCONTATO_PRINCIPAL(rotulo(this, "LBLCONTATO_PRINCIPAL")),
      TABFINANCEIRO(nomeado(new QTabWidget(this), "TABFINANCEIRO")),
      FRAGERAL(nomeado(new QGroupBox(this), "FRAGERAL")), CMBPOSICAOCREDITO(lista(this, "CMBPOSICAOCREDITO")),
      CMBPAD(lista(this, "CMBPAD")), TXTOBS(nomeado(new QLineEdit(this), "TXTOBS")),
      FRAATUALIZACAO(nomeado(new QGroupBox(QStringLiteral("ATUALIZADO POR "), this), "FRAATUALIZACAO")),
      LBLFC_AFCF(rotulo(this, "LBLFC_AFCF")), LBLDT_ATUA(rotulo(this, "LBLDT_ATUA")),
      LBLHRATUA(rotulo(this, "LBLHRATUA")),
      FRAFICHADECREDITO(nomeado(new QGroupBox(QStringLiteral("FICHA CADASTRAL DA EMPRESA-POSIÇÃO DE ENVIO"), this),
                                "FRAFICHADECREDITO")),
      LBLFC_ENVIO(rotulo(this, "LBLFC_ENVIO")), LBLDT_ENVIO(rotulo(this, "LBLDT_ENVIO")),
      LBLHR_ENVIO(rotulo(this, "LBLHR_ENVIO")),
      FRAFINANCEIRO_COMERCIO(nomeado(new QGroupBox(this), "FRAFINANCEIRO_COMERCIO")),
      FRAOPERACAO_COM(nomeado(new QGroupBox(QStringLiteral("PAGAMENTO"), this), "FRAOPERACAO_COM")),
      FRAPARCELA_COM(nomeado(new QGroupBox(QStringLiteral("FORMA DE PARCELAMENTO"), this), "FRAPARCELA_COM")),
      COM(seletor(this, false)), FRAFINANCEIRO_SERVICO(nomeado(new QGroupBox(this), "FRAFINANCEIRO_SERVICO")),
      FRAOPERACAO_SERV(nomeado(new QGroupBox(QStringLiteral("PAGAMENTO"), this), "FRAOPERACAO_SERV")),
      FRAPARCELA_SERV(nomeado(new QGroupBox(QStringLiteral("FORMA DE PARCELAMENTO"), this), "FRAPARCELA_SERV")),
      SERV(seletor(this, true)), TABDETALHE(nomeado(new QTabWidget(this), "TABDETALHE")),
      FRAOUTRASINFO(nomeado(new QGroupBox(this), "FRAOUTRASINFO")),
      FRAMOSTRA(nomeado(new QGroupBox(QStringLiteral("STATUS DO FORNECEDOR"), this), "FRAMOSTRA")),
      LBLSPS(rotulo(this, "LBLSPS")), LBLSTATUSARVENTIS(rotulo(this, "LBLSTATUSARVENTIS")),
      LBLSTATUSPARADO(rotulo(this, "LBLSTATUSPARADO")),
      FRANOTIFICA(nomeado(new QGroupBox(QStringLiteral("NOTIFICAÇÃO"), this), "FRANOTIFICA")),
      TXTOBS_NOTIFICA(observacao(this, "TXTOBS_NOTIFICA")), LBLFC_NOTIFICOU(rotulo(this, "LBLFC_NOTIFICOU")),
      LBLDT_INI(rotulo(this, "LBLDT_INI")), LBLHR_INI(rotulo(this, "LBLHR_INI")),
      TXTOBS_LIBERAR(observacao(this, "TXTOBS_LIBERAR")), LBLFC_LIBEROU(rotulo(this, "LBLFC_LIBEROU")),
      LBLDT_FIN(rotulo(this, "LBLDT_FIN")), LBLHR_FIN(rotulo(this, "LBLHR_FIN")),
      FRANOTIFICA_DETALHE(nomeado(new QGroupBox(QStringLiteral("NOTIFICAÇOES"), this), "FRANOTIFICA_DETALHE")),
      GRIDNOTIFICA(nomeado(new ui::Grade(this), "GRIDNOTIFICA")),
      FRAFICHACADASTRALEMPRESA(nomeado(new QGroupBox(QStringLiteral("ENVIO DA FICHA DE CADASTRO DA EMPRESA"), this),
                                       "FRAFICHACADASTRALEMPRESA")),
      TXTDESTINATARIO(nomeado(new QLineEdit(this), "TXTDESTINATARIO")),
      TXTEMAIL_ENVIO(nomeado(new QLineEdit(this), "TXTEMAIL_ENVIO")),
      BTNOTIFICAR(nomeado(new QPushButton(QStringLiteral("&Notificar"), this), "BTNOTIFICAR")),
      BTDESNOTIFICAR(nomeado(new QPushButton(QStringLiteral("&LIBERAR"), this), "BTDESNOTIFICAR"))
{
    setWindowTitle(QStringLiteral("CADASTRO DE FORNECEDORES"));
    resize(1000, 720);
    move(0, 0);
    linhaAcao()->insertWidget(1, LBLAJUDA);
    linhaAcao()->addWidget(BTNOTIFICAR);
    linhaAcao()->addWidget(BTDESNOTIFICAR);
    for (QPushButton *b : {BTNOTIFICAR, BTDESNOTIFICAR})
        b->setAutoDefault(false);
    TXTOBS->setMaxLength(kMaxObservacao);
    TXTDESTINATARIO->setMaxLength(100);
    TXTEMAIL_ENVIO->setMaxLength(100);
    // Everything typed on the screen is in capitals.
    for (QLineEdit *e : {TXTOBS, TXTDESTINATARIO, TXTEMAIL_ENVIO})
        ui::filtros::maiusculas(e);
    TXTOBS->setToolTip(QStringLiteral("OBSERVAÇÃO DA POSIÇÃO DE CREDITO DO FORNECEDOR-max 255 carateres"));

    CMBOPCAO->addItem(QStringLiteral("DIRETO GRID"));
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    (new QHBoxLayout(FRAORDEN))->addWidget(CMBORDENAR);
    auto *op = new QGridLayout(FRAOPCAO);
    op->addWidget(CMBOPCAO, 0, 0);
    op->addWidget(FRAORDEN, 0, 1);
    op->setColumnStretch(2, 1);
    op->addWidget(PESQUISA, 1, 0, 1, 3);
    op->setRowStretch(1, 1);
    PESQUISA->definirRegistro(partes::RegistroPartes::fornecedores());
    partes::ProcedimentosPesquisa pp;
    pp.escolher = 14;
    pp.opcaoFim = 16;
    pp.opcaoQualquerParte = 17;
    pp.opcaoComeco = 18;
    pp.mudancaPesquisa = 23;
    pp.teclaPesquisa = 24;
    pp.ajustar = 26;
    pp.carregar = 27;
    PESQUISA->vincular(this, pp);
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDDADOS_Click(p); });
    connect(CMBORDENAR, &QComboBox::currentIndexChanged, this, [this] {
        PESQUISA->definirOrdem(CMBORDENAR->currentText() == u"CODIGO" ? partes::OrdemPartes::Codigo
                                                                        : partes::OrdemPartes::Nome);
    });

    // "Dados do Fornecedor".
    {
        auto *pagina = new QWidget(TABGERAL);
        auto *v = new QVBoxLayout(pagina);
        v->addWidget(FRARAZAOSOCIAL);
        v->addStretch(1);
        montarQuadroTitular(FRARAZAOSOCIAL, RotulosTitular::daTela(this), QStringLiteral("CNPJ"),
                            QStringLiteral("I. E:"));
        TABGERAL->addTab(pagina, QStringLiteral("Dados do Fornecedor"));
    }
    // "Faturamento": position, then the two sides' terms.
    {
        auto *pagina = new QWidget(TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        auto *f = new QFormLayout(FRAGERAL);
        f->addRow(QStringLiteral("POSIÇÃO DE CREDITO"), CMBPOSICAOCREDITO);
        f->addRow(QStringLiteral("PROTESTO AUTOMATICO DE TITULOS"), CMBPAD);
        f->addRow(QStringLiteral("OBSERVAÇÃO DA POSIÇÃO DE CREDITO DO FORNECEDOR-max 255 carateres"), TXTOBS);
        auto *fa = new QFormLayout(FRAATUALIZACAO);
        fa->addRow(QStringLiteral("ATUALIZADO POR "), LBLFC_AFCF);
        fa->addRow(QStringLiteral("DATA"), LBLDT_ATUA);
        fa->addRow(QStringLiteral("HORA"), LBLHRATUA);
        auto *fe = new QFormLayout(FRAFICHADECREDITO);
        fe->addRow(QStringLiteral("ENVIADA POR "), LBLFC_ENVIO);
        fe->addRow(QStringLiteral("DATA"), LBLDT_ENVIO);
        fe->addRow(QStringLiteral("HORA"), LBLHR_ENVIO);
        auto *linha = new QHBoxLayout;
        linha->addWidget(FRAATUALIZACAO);
        linha->addWidget(FRAFICHADECREDITO);
        v->addWidget(FRAGERAL);
        v->addLayout(linha);
        v->addStretch(1);
        TABFINANCEIRO->addTab(pagina, QStringLiteral("Analise de Credito"));
    }
    const auto lado = [this](QGroupBox *financeiro, QGroupBox *operacao, QGroupBox *parcela, SeletorOperacao *s,
                             const QString &titulo) {
        auto *pagina = new QWidget(TABFINANCEIRO);
        auto *v = new QVBoxLayout(pagina);
        auto *fo = new QFormLayout(operacao);
        fo->addRow(QStringLiteral("TIPO PAGAMENTO:"), s->CMBTIPO_OPFI);
        fo->addRow(QStringLiteral("FORMA PAGAMENTO"), s->CMBFORMA_OPFI);
        fo->addRow(QStringLiteral("PAGAMENTO:"), s->CMBOPFI);
        auto *fp = new QFormLayout(parcela);
        fp->addRow(QStringLiteral("NR DE PARCELAS"), s->CMBPARCELA);
        fp->addRow(QStringLiteral("PRAZO"), s->CMBPRAZO_OPFI);
        auto *g = new QHBoxLayout(financeiro);
        g->addWidget(operacao);
        g->addWidget(parcela);
        v->addWidget(financeiro);
        v->addStretch(1);
        TABFINANCEIRO->addTab(pagina, titulo);
        connect(s, &SeletorOperacao::parcelamentoVisivel, parcela, &QWidget::setVisible);
    };
    lado(FRAFINANCEIRO_COMERCIO, FRAOPERACAO_COM, FRAPARCELA_COM, COM, QStringLiteral("Faturamento Comercio"));
    lado(FRAFINANCEIRO_SERVICO, FRAOPERACAO_SERV, FRAPARCELA_SERV, SERV, QStringLiteral("Faturamento Serviço"));
    TABGERAL->addTab(TABFINANCEIRO, QStringLiteral("Faturamento"));

    // "Outras Informaçoes": status, notification, registration sheet.
    {
        auto *pagina = new QWidget(TABDETALHE);
        auto *v = new QVBoxLayout(pagina);
        (new QVBoxLayout(FRAOUTRASINFO))->addWidget(FRAMOSTRA);
        auto *g = new QGridLayout(FRAMOSTRA);
        static const char *const nomes[] = {"LBLMS_RESTRICAO", "LBLMS_BASICO", "LBLMS_FISCAL",
                                            "LBLMS_FIN",       "LBLMS_COMPRA", "LBLMS_RELACIONAMENTO"};
        static const char *const legendas[] = {"RESTRIÇÃO", "CADASTRO BASICO", " FISCAL",
                                               " FINANCEIRO", "COMPRA", "RELACIONAMENTO"};
        for (int i = 0; i < 6; ++i) {
            luzes[i] = nomeado(new QLabel(FRAMOSTRA), nomes[i]);
            luzes[i]->setFixedSize(18, 18);
            luzes[i]->setAutoFillBackground(true);
            g->addWidget(luzes[i], i / 3, (i % 3) * 2);
            g->addWidget(new QLabel(QString::fromUtf8(legendas[i]), FRAMOSTRA), i / 3, (i % 3) * 2 + 1);
        }
        g->addWidget(LBLSPS, 2, 0);
        g->addWidget(LBLSTATUSARVENTIS, 2, 1, 1, 5);
        g->addWidget(LBLSTATUSPARADO, 3, 1, 1, 5);
        v->addWidget(FRAOUTRASINFO);
        v->addStretch(1);
        TABDETALHE->addTab(pagina, QStringLiteral("Outros"));
    }
    {
        auto *pagina = new QWidget(TABDETALHE);
        auto *v = new QVBoxLayout(pagina);
        auto *n = new QGridLayout(FRANOTIFICA);
        n->setContentsMargins(9, 4, 9, 4);
        n->setVerticalSpacing(4);
        auto *msg = nomeado(new QGroupBox(FRANOTIFICA), "FRANOTIFICA_MSG");
        auto *texto = new QLabel(
            QStringLiteral("POR FAVOR INFORME OS MOTIVOS QUE LEVA A EMPRESA A BLOQUEAR O FORNECEDOR POR RESTRIÇÃO "
                           "FINANCEIRA .AO BLOQUEAR ESTE FORNECEDOR NÃO ESTARA MAIS HABILITADO NO SISTEMA A REALIZAR "
                           "PROCESSOS DE EMISSAO DE PEDIDOS E FATURAMENTOS."),
            msg);
        texto->setWordWrap(true);
        auto *m = new QVBoxLayout(msg);
        m->setContentsMargins(6, 2, 6, 2);
        m->addWidget(texto);
        n->addWidget(msg, 0, 0, 1, 2);
        // The reason of the notification and that of its release side by side, each with
        // who wrote it and when beneath it: the history of notifications keeps the height.
        const auto lado = [this, n](int coluna, const char *legenda, QPlainTextEdit *caixa, QLabel *quem,
                                    QLabel *dia, QLabel *hora) {
            n->addWidget(new QLabel(QString::fromUtf8(legenda), FRANOTIFICA), 1, coluna);
            n->addWidget(caixa, 2, coluna);
            auto *autoria = new QHBoxLayout;
            autoria->addWidget(new QLabel(QStringLiteral("NOTIFICADO POR "), FRANOTIFICA));
            autoria->addWidget(quem, 1);
            autoria->addWidget(new QLabel(QStringLiteral("DATA"), FRANOTIFICA));
            autoria->addWidget(dia);
            autoria->addWidget(new QLabel(QStringLiteral("HORA"), FRANOTIFICA));
            autoria->addWidget(hora);
            n->addLayout(autoria, 3, coluna);
            n->setColumnStretch(coluna, 1);
        };
        lado(0, "OBSERVAÇÕES DA NOTIFICAÇÃO-RESTRIÇÃO FISCAL-maximo de 255 caracters", TXTOBS_NOTIFICA,
             LBLFC_NOTIFICOU, LBLDT_INI, LBLHR_INI);
        lado(1, "LIBERAÇÃO RESTRIÇÃO FISCAL-maximo de 255 caracters", TXTOBS_LIBERAR, LBLFC_LIBEROU, LBLDT_FIN,
             LBLHR_FIN);
        auto *historico = new QVBoxLayout(FRANOTIFICA_DETALHE);
        historico->setContentsMargins(4, 2, 4, 2);
        historico->addWidget(GRIDNOTIFICA);
        v->setContentsMargins(4, 4, 4, 4);
        // The boxes take what they need, the history every other line of the page.
        FRANOTIFICA->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        v->addWidget(FRANOTIFICA);
        v->addWidget(FRANOTIFICA_DETALHE, 1);
        TABDETALHE->addTab(pagina, QStringLiteral("Notificação"));
    }
    {
        auto *pagina = new QWidget(TABDETALHE);
        auto *v = new QVBoxLayout(pagina);
        auto *f = new QFormLayout(FRAFICHACADASTRALEMPRESA);
        f->addRow(QStringLiteral("DESTINATARIO AOS CUIDADOS DE :"), TXTDESTINATARIO);
        f->addRow(QStringLiteral("EMAIL :"), TXTEMAIL_ENVIO);
        v->addWidget(FRAFICHACADASTRALEMPRESA);
        v->addStretch(1);
        TABDETALHE->addTab(pagina, QStringLiteral("Ficha Cadastral"));
    }
    TABGERAL->addTab(TABDETALHE, QStringLiteral("Outras Informaçoes"));

    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO, 1);
    corpo->addWidget(TABGERAL, 3);

    // Pick reactions of the two sides under their own tags.
    const auto guardaDe = [this](bool servico) {
        return [this, servico](SeletorOperacao::Etapa e, const std::function<void()> &corpo) {
            switch (e) {
            case SeletorOperacao::Etapa::Tipo:
                guardar(servico ? proc::CMBTIPOOPERACAOFI_SERV_Click : proc::CMBTIPOOPERACAOFI_COM_Click,
                        servico ? QStringLiteral("CMBTIPOOPERACAOFI_SERV_Click ")
                                : QStringLiteral("CMBTIPOOPERACAOFI_COM_Click "),
                        corpo);
                break;
            case SeletorOperacao::Etapa::Forma:
                if (servico)
                    guardar(proc::CMBFORMAOPERACAOFI_SERV_Click, QStringLiteral("CMBFORMAOPERACAOFI_SERV_Click "),
                            corpo);
                else
                    guardar(QStringLiteral("999999"), QString(), corpo);
                break;
            case SeletorOperacao::Etapa::Operacao:
                guardar(servico ? proc::CMBOPERACAOFI_SERV_Click : proc::CMBOPERACAOFI_COM_Click,
                        servico ? QStringLiteral("CMBOPERACAOFI_SERV_Click ")
                                : QStringLiteral("CMBOPERACAOFI_COM_Click "),
                        corpo);
                break;
            case SeletorOperacao::Etapa::Parcela:
                guardar(servico ? proc::CMBPARCELA_SERV_Click : proc::CMBPARCELA_COM_Click,
                        servico ? QStringLiteral("CMBPARCELA_SERV_Click") : QStringLiteral("CMBPARCELA_COM_Click"),
                        corpo);
                break;
            case SeletorOperacao::Etapa::Prazo:
                guardar(servico ? proc::CMBPRAZOOPERACAOFI_SERV_Click : proc::CMBPRAZOOPERACAOFI_COM_Click,
                        servico ? QStringLiteral("CMBPRAZOOPERACAOFI_SERV_Click ")
                                : QStringLiteral("CMBPRAZOOPERACAOFI_COM_Click "),
                        corpo);
                break;
            }
        };
    };
    COM->definirGuarda(guardaDe(false));
    SERV->definirGuarda(guardaDe(true));
    // A services payment type offers the save where the save writes.
    connect(SERV, &SeletorOperacao::tipoEscolhido, this, [this] {
        if (modoEdicao())
            botao(Botao::BTSALVAR)->show();
    });

    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA,
                    Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setToolTip(QStringLiteral("ACESSA A TELA DE AJUDA DO SISTEMA "));
    botao(Botao::BtCancelar)->setToolTip(QStringLiteral("CANCELA A OPERAÇAO DE MOMENTTO"));
    botao(Botao::BTSAIR)->setToolTip(QStringLiteral("PERMITI SAIR DA TELA"));
    botao(Botao::BTSALVAR)->setToolTip(QStringLiteral("PERMITI GRAVAR OS DADOS CADASTRADOS"));
    botao(Botao::BtAlterar)->setToolTip(QStringLiteral("ALTERA O ITEN SELECIONADO"));
    botao(Botao::BtExcluir)->setToolTip(QStringLiteral("EXCLUI O ITEM SELECIONADO"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click "), [this] { BtExcluir_Click(); });
    });
    connect(BTNOTIFICAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTNOTIFICAR_Click, QStringLiteral("BTNOTIFICAR_Click"), [this] { BTNOTIFICAR_Click(); });
    });
    connect(BTDESNOTIFICAR, &QPushButton::clicked, this, [this] {
        guardar(proc::BTDESNOTIFICAR_Click, QStringLiteral("BTDESNOTIFICAR_Click"), [this] { BTDESNOTIFICAR_Click(); });
    });
}

FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::~FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN() = default;

bool FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::modoEdicao() const
{
    return LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR;
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::LIMPAR_CAMPOS()
{
    PESQUISA->limpar();
    for (QLabel *l : {LBLBAIRRO, LBLCEP, LBLCIDADE, LBLCOMPLEMENTO, LBLCONTATO_PRINCIPAL, LBLddd, LBLEMAIL, LBLENDERECO,
                      LBLNUMERO, LBLRAZAOSOCIAL, LBLTELEFONE, LBLUFDESTINO})
        l->clear();
    LBLCRS.reset();
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        CMBORDENAR->setCurrentIndex(CMBORDENAR->findText(QStringLiteral("NOME")));
    } else if (LBLPROCESSO == ui::modo::SEL) {
        COM->recarregar();
        SERV->recarregar();
        CMBPAD->clear();
        CMBPAD->addItems({QStringLiteral("SIM"), QStringLiteral("NÃO")});
        CMBPAD->setCurrentIndex(-1);
        CMBPOSICAOCREDITO->clear();
        CMBPOSICAOCREDITO->addItems({QStringLiteral("APROVADO"), QStringLiteral("REPROVADO"), QStringLiteral("AG.POSIÇÃO")});
        CMBPOSICAOCREDITO->setCurrentIndex(-1);
    }
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_DADOS()
{
    const std::optional<FichaFornecedor> f = LBLCRS ? lerFichaFornecedor(*LBLCRS) : std::nullopt;
    if (!f) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), this);
    } else {
        LBLTIPORAZAO->setVisible(true);
        if (f->tipoRS)
            LBLTIPORAZAO->setText(*f->tipoRS);
        LBLRAZAOSOCIAL->setText(f->nomeMostrado());
        mostrarEnderecoTitular(*f, RotulosTitular::daTela(this));
        const QString classe = texto(f->classe);
        if (classe.isEmpty()) {
            LBLIERG->hide();
            LBLCNPJCPF->hide();
        } else if (classe == u"F" || classe == u"J") {
            LBLIERG->show();
            LBLCNPJCPF->show();
            LBLIERG->setText(texto(classe == u"F" ? f->rg : f->ie));
            LBLCNPJCPF->setText(texto(classe == u"F" ? f->cpf : f->cnpj));
        }
        COM->mostrar(escolhaGuardada(f->compra));
        SERV->mostrar(escolhaGuardada(f->servico));
        CMBPAD->setCurrentIndex(!f->PAD ? -1 : *f->PAD == u"S" ? 0 : 1);
        CMBPOSICAOCREDITO->setCurrentIndex(CMBPOSICAOCREDITO->findText(textoPosicao(texto(f->PAFCF))));
        TXTOBS->setText(texto(f->OBS_AFCF));
        LBLFC_AFCF->setText(texto(f->usuarioPosicao));
        LBLDT_ATUA->setText(dataTela(f->DT_ATUA));
        LBLHRATUA->setText(hora(f->HR_ATUA));
        LBLFC_ENVIO->setText(texto(f->usuarioEnvio));
        LBLDT_ENVIO->setText(dataTela(f->DT_ENVIO));
        LBLHR_ENVIO->setText(hora(f->HR_ENVIO));
        TXTOBS_NOTIFICA->setPlainText(texto(f->OBS_NOTIFICA));
        LBLFC_NOTIFICOU->setText(texto(f->usuarioNotificou));
        LBLDT_INI->setText(dataTela(f->DT_INI));
        LBLHR_INI->setText(hora(f->HR_INI));
        TXTOBS_LIBERAR->setPlainText(texto(f->OBS_LIBERAR));
        LBLFC_LIBEROU->setText(texto(f->usuarioLiberou));
        LBLDT_FIN->setText(dataTela(f->DT_FIN));
        LBLHR_FIN->setText(hora(f->HR_FIN));
        LBLSPS->setText(texto(f->SPS));
    }
    guardar(QStringLiteral("999999"), QStringLiteral("MOSTRAR_STATUS_FORNECEDOR"), [this] { MOSTRAR_STATUS_FORNECEDOR(); });
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_STATUS_FORNECEDOR()
{
    const QString sps = LBLSPS->text();
    if (!sps.isEmpty())
        LBLSTATUSARVENTIS->setText(db::OBTER_STATUS(QStringLiteral("ARVENTIS"), sps.toInt()));
    const auto pintar = [](QLabel *l, const QColor &cor) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cor);
        l->setPalette(p);
    };
    for (int i = 0; i < 5; ++i)
        pintar(luzes[i], verificacoes::corDaEtapa(u'E'));
    if (sps.isEmpty()) {
        LBLSTATUSPARADO->clear();
        LBLSTATUSARVENTIS->clear();
        return;
    }
    const QString t = verificacoes::OBTER_STATUS_CADASTRO_FORNECEDOR(sps.toInt());
    for (int i = 0; i < 6 && i < t.size(); ++i) {
        const QColor cor = verificacoes::corDaEtapa(t.at(i));
        if (cor.isValid())
            pintar(luzes[i], cor);
    }
    LBLSTATUSPARADO->setText(t.mid(6, 40));
    QFont f = LBLSTATUSARVENTIS->font();
    f.setPointSize(LBLSTATUSARVENTIS->text().size() < 55 ? 10 : 8);
    LBLSTATUSARVENTIS->setFont(f);
    if (LBLSTATUSPARADO->text().size() > 15) {
        QFont p = LBLSTATUSPARADO->font();
        p.setPointSize(8);
        LBLSTATUSPARADO->setFont(p);
    }
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_BOTOES()
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar})
        botao(b)->hide();
    BTNOTIFICAR->hide();
    BTDESNOTIFICAR->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == ui::modo::INICIAR)
        return;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    switch (PSE.value_or(0)) {
    case kPseFornecedorManter:
        botao(Botao::BtAlterar)->show();
        botao(Botao::BtExcluir)->show();
        break;
    case kPseFornecedorNotificar: BTNOTIFICAR->show(); break;
    case kPseFornecedorLiberar: BTDESNOTIFICAR->show(); break;
    default: break;
    }
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::MOSTRAR_OBJETOS()
{
    const qint32 pse = PSE.value_or(0);
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRAORDEN, CMBOPCAO, LBLAJUDA, TABGERAL})
        w->hide();
    for (QTabWidget *t : {TABGERAL, TABFINANCEIRO, TABDETALHE})
        for (int i = 0; i < t->count(); ++i)
            t->setTabVisible(i, false);
    FRAOPCAO->setEnabled(true);
    CMBSEL->setEnabled(true);
    PESQUISA->FRAGRID->show();
    PESQUISA->GRIDDADOS->show();
    // The search frame shares the height with the record only while its list is in
    // view; with a supplier chosen it keeps to its box and the record's pages take the rest.
    if (auto *corpo = qobject_cast<QBoxLayout *>(this->corpo()->layout()))
        corpo->setStretchFactor(FRAOPCAO, LBLPROCESSO == ui::modo::SEL ? 0 : 1);
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        PESQUISA->FRAGRID->hide();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        return;
    }
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAORDEN->show();
        CMBOPCAO->show();
        guardar(proc::CmbOpcao_Click, QStringLiteral("CmbOpcao_Click"), [] {});
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        PESQUISA->FRAGRID->TXTPESQUISA->setFocus();
        return;
    }
    if (LBLPROCESSO != ui::modo::SEL)
        return;
    FRAOPCAO->show();
    FRAOPCAO->setEnabled(false);
    CMBSEL->setEnabled(false);
    PESQUISA->GRIDDADOS->hide();
    LBLAJUDA->show();
    if (pse == kPseFornecedorManter)
        LBLAJUDA->setText(QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO"));
    else if (pse == kPseFornecedorConsultar)
        LBLAJUDA->setText(QStringLiteral("DADOS DISPONIVEL PARA CONSULTA"));
    else if (pse == kPseFornecedorFichaCadastral)
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS PARA O ENVIO DA FICHA CADASTRAL"));
    TABGERAL->show();
    TABGERAL->setTabVisible(0, true);
    TABGERAL->setTabVisible(2, true);
    if (pse == kPseFornecedorFichaCadastral) {
        TABDETALHE->setTabVisible(2, true);
        FRAFICHACADASTRALEMPRESA->setEnabled(true);
        TABDETALHE->setCurrentIndex(2);
        TABGERAL->setCurrentIndex(0);
        return;
    }
    const bool incluir = pse == kPseFornecedorIncluir;
    TABGERAL->setTabVisible(1, true);
    for (int i = 0; i < 3; ++i)
        TABFINANCEIRO->setTabVisible(i, true);
    FRAGERAL->setEnabled(incluir);
    FRAFINANCEIRO_COMERCIO->setEnabled(incluir);
    FRAFINANCEIRO_SERVICO->setEnabled(incluir);
    FRAPARCELA_COM->setVisible(COM->parcelado());
    FRAPARCELA_SERV->setVisible(SERV->parcelado());
    TABDETALHE->setTabVisible(0, true);
    FRAOUTRASINFO->setEnabled(false);
    // Notify and release: the reason box of the step is open for typing, with the history.
    const bool notificar = pse == kPseFornecedorNotificar;
    const bool liberar = pse == kPseFornecedorLiberar;
    TABDETALHE->setCurrentIndex(0);
    if (notificar || liberar) {
        TABDETALHE->setTabVisible(1, true);
        TXTOBS_NOTIFICA->setReadOnly(!notificar);
        TXTOBS_LIBERAR->setReadOnly(!liberar);
        (notificar ? TXTOBS_NOTIFICA : TXTOBS_LIBERAR)->clear();
        guardar(proc::CARREGAR_GRIDNOTIFICA, QStringLiteral("CARREGAR_GRIDNOTIFICA"),
                [this] { CARREGAR_GRIDNOTIFICA(); });
        TABDETALHE->setCurrentIndex(1);
    }
    if (incluir) {
        LBLAJUDA->setText(QStringLiteral("INFORME OS DADOS E TECLE SALVAR PARA INCLUIR O CADASTRO FISCAL"));
        LBLPROCESSO = ui::modo::INCLUIR.toString();
    }
    TABGERAL->setCurrentIndex(notificar || liberar ? 2 : 0);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::AJUSTAR_GRIDNOTIFICA()
{
    using A = ui::Grade::Alinhamento;
    static constexpr ui::Grade::Cabecalho colunas[] = {
        {u"ID-NTF", 800, A::CentroCentro},
        {u"NOTIFICAÇÃO", 8500, A::EsquerdaCentro},
        {u"FUNCIONARIO/DATA/HORA->NOTIFICAÇÃO", 3500, A::EsquerdaCentro},
        {u"LIBERAÇÃO", 8500, A::EsquerdaCentro},
        {u"FUNCIONARIO/DATA/HORA->LIBERAÇÃO", 3500, A::EsquerdaCentro}};
    GRIDNOTIFICA->definirCabecalhos(colunas);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::CARREGAR_GRIDNOTIFICA()
{
    guardar(proc::AJUSTAR_GRIDNOTIFICA, QStringLiteral("AJUSTAR_GRIDNOTIFICA"), [this] { AJUSTAR_GRIDNOTIFICA(); });
    if (!LBLCRS)
        return;
    GRIDNOTIFICA->adicionarLinhas(notificacoesFornecedor(*LBLCRS));
    // Who, on which day and at what time: the day and time come after the name, so these
    // columns widen to what they hold rather than cut them off.
    GRIDNOTIFICA->alargarAoConteudo({2, 4});
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::GRIDDADOS_Click(const partes::ParteEncontrada &parte)
{
    LBLCRS = parte.CRS;
    LBLPROCESSO = ui::modo::SEL.toString();
    if (consistir())
        INICIAR_TELA();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::CONSISTE()
{
    const qint32 pse = PSE.value_or(0);
    if (LBLPROCESSO == ui::modo::SEL) {
        if (!LBLCRS || !ui::aceitar(verificacoes::CONSISTIR_STATUS_FORNECEDOR_FIN(*LBLCRS, pse), this))
            return ui::Inconsistencia::jaMostrada(nullptr);
        return std::nullopt;
    }
    if (!modoEdicao() || (pse != kPseFornecedorIncluir && pse != kPseFornecedorManter))
        return std::nullopt;
    const auto falha = [](const QString &t, QWidget *foco) { return ui::Inconsistencia{t, foco, kTituloValidacao}; };
    if (CMBPOSICAOCREDITO->currentText().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar A POSIÇÃO DE CREDITO DO FATURAMENTO DO FORNECEDOR !"),
                     CMBPOSICAOCREDITO);
    if (CMBPAD->currentText().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar SE O  FORNECEDOR PROTESTA DUPLICATA AUTOMATICAMENTE !"), CMBPAD);
    const EscolhaOperacao &ec = COM->escolha();
    const EscolhaOperacao &es = SERV->escolha();
    if (ec.tOPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -COMERCIO  !"), COM->CMBTIPO_OPFI);
    if (es.tOPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -SERVIÇO  !"), SERV->CMBTIPO_OPFI);
    if (ec.forma.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o O FORMA DE OPERAÇÃO FINANCEIRA -COMERCIO  !"),
                     COM->CMBFORMA_OPFI);
    if (es.forma.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o O FORMA DE OPERAÇÃO FINANCEIRA -SERVIÇO  !"),
                     SERV->CMBFORMA_OPFI);
    if (ec.OPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO DO FORNECEDOR - COMERCIO !"),
                     COM->CMBOPFI);
    if (es.OPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO DO FORNECEDOR - SERVIÇO !"),
                     SERV->CMBOPFI);
    if (COM->parcelado() && COM->CMBPARCELA->currentIndex() < 0)
        return falha(QStringLiteral("É Obrigatório Informar O NUMERO DE PARCELAS -COMERCIO  !"), COM->CMBPARCELA);
    if (COM->parcelado() && !ec.pOPFI)
        return falha(QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -COMERCIO  !"), COM->CMBPRAZO_OPFI);
    if (SERV->parcelado() && SERV->CMBPARCELA->currentIndex() < 0)
        return falha(QStringLiteral("É Obrigatório Informar O NUMERO DE PARCELAS -SERVIÇO  !"), SERV->CMBPARCELA);
    if (SERV->parcelado() && !es.pOPFI)
        return falha(QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -SERVIÇO  !"), SERV->CMBPRAZO_OPFI);
    return std::nullopt;
}

RegistroFornecedor FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::registroDaTela() const
{
    RegistroFornecedor r;
    r.posicao = CMBPOSICAOCREDITO->currentText();
    r.observacao = TXTOBS->text();
    r.protesto = CMBPAD->currentText();
    r.compra = termos(COM);
    r.servico = termos(SERV);
    return r;
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTSALVAR_Click()
{
    if (!consistir())
        return;
    if (!modoEdicao() || !LBLCRS)
        return;
    if (!ui::aceitar(gravarFichaFornecedor(*LBLCRS, PSE.value_or(0), registroDaTela(), sessao()), this))
        return;
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BtAlterar_Click()
{
    LBLPROCESSO = ui::modo::ALTERAR.toString();
    FRAFINANCEIRO_COMERCIO->setEnabled(true);
    FRAFINANCEIRO_SERVICO->setEnabled(true);
    FRAGERAL->setEnabled(true);
    botao(Botao::BTSALVAR)->show();
    botao(Botao::BtAlterar)->hide();
    botao(Botao::BtExcluir)->hide();
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BtExcluir_Click()
{
    if (!LBLCRS)
        return;
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente Excluir essa Referencia Externa ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Pergunta,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    excluirTermosFornecedor(*LBLCRS);
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTNOTIFICAR_Click()
{
    if (!LBLCRS)
        return;
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente Notificar Este fornecedor ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Pergunta,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    if (!ui::aceitar(verificacoes::CONSISTIR_PENDENCIA_FISCAL(*LBLCRS), this))
        return;
    if (TXTOBS_NOTIFICA->toPlainText().isEmpty()) {
        ui::MSG(QStringLiteral("POR FAVOR INFORME O MOTIVO DA NOTIFICAÇÃO FISCAL"), QString(), this);
        return;
    }
    bool feito = false;
    guardar(proc::GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO,
            QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO"),
            [&] { feito = ui::aceitar(notificarFornecedor(*LBLCRS, TXTOBS_NOTIFICA->toPlainText(), sessao()), this); });
    if (feito)
        BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTDESNOTIFICAR_Click()
{
    if (!LBLCRS)
        return;
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente DesNotificar Este fornecedor ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Pergunta,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    bool feito = false;
    guardar(proc::GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO,
            QStringLiteral("GRAVAR_SIS_RS_FORNECEDOR_FISCAL_NOTIFICADO"),
            [&] { feito = ui::aceitar(liberarFornecedor(*LBLCRS, TXTOBS_LIBERAR->toPlainText(), sessao()), this); });
    if (feito)
        BtCancelar_Click();
}

void FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN::BTAJUDA_Click()
{
    ui::abrirAjuda(sessao(), QStringLiteral("CADASTRO FORNECEDOR"), this);
}

void abrirFinanceiroFrmCadastroFornecedorFin(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCADASTRO_FORNECEDOR_FIN(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros

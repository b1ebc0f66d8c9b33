#include "purchasing/ocf/financeiro_frmordemdecompra_ocf_detalheoc.h"

#include "core/db/conexao.h"
#include "core/ui/eventos.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "purchasing/ocf/ocf_dados.h"
#include "purchasing/ocf/ocf_grades.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::compras {

using ui::nomeado;

namespace {

const QString kAcao = QStringLiteral("COR01-CONSULTAR DETALHES -ORDEM DE COMPRA OCF");

QLabel *rotulo(QWidget *pai, const char *nome, const char *texto = "")
{
    auto *l = nomeado(new QLabel(QString::fromUtf8(texto), pai), nome);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton *novoBotao(QWidget *pai, const char *nome, const char *legenda)
{
    auto *b = nomeado(new QPushButton(QString::fromUtf8(legenda), pai), nome);
    b->setAutoDefault(false);
    return b;
}

void texto(QLabel *l, const db::Linha &r, QStringView coluna)
{
    l->setText(r.texto(coluna));
}

} // namespace

FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC(const db::Sessao &sessao,
                                                                                   QWidget *pai)
    : ui::Tela(u'F', 231, sessao, pai),
      FRAOPCAO(nomeado(new QGroupBox(this), "FRAOPCAO")),
      CMBOPCAO(nomeado(new QComboBox(this), "CMBOPCAO")),
      LBLMOSTRAR(rotulo(this, "LBLMOSTRAR", "OCF .:")),
      TXTNUMERO(nomeado(new QLineEdit(this), "TXTNUMERO")),
      FRASTATUS_ARVENTIS(nomeado(new QGroupBox(QStringLiteral("SPS-STATUS DO PROCESSO ARVENTIS"), this),
                                 "FRASTATUS_ARVENTIS")),
      LBLSTATUS_ARVENTIS(rotulo(this, "LBLSTATUS_ARVENTIS")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      BtCancelar(novoBotao(this, "BtCancelar", "CANCELAR")),
      BtSair(novoBotao(this, "BtSair", "&Sair")),
      BTAJUDA(novoBotao(this, "BTAJUDA", "AJUDA")),
      LBLNROCF(rotulo(this, "LBLNROCF")),
      LBLORDEMCOMPRA(rotulo(this, "LBLORDEMCOMPRA")),
      LBLDTVALOC(rotulo(this, "LBLDTVALOC")),
      LBLVALOROC(rotulo(this, "LBLVALOROC")),
      LBLVLOC_PRODUTO(rotulo(this, "LBLVLOC_PRODUTO")),
      LBLVLOC_TRANSPORTE(rotulo(this, "LBLVLOC_TRANSPORTE")),
      LBLVLOC_OUTROS(rotulo(this, "LBLVLOC_OUTROS")),
      LBLTIPOOPFI(rotulo(this, "LBLTIPOOPFI")),
      LBLFORMAOPFI(rotulo(this, "LBLFORMAOPFI")),
      LBLOPFI(rotulo(this, "LBLOPFI")),
      LBLOPERACAOFI(rotulo(this, "LBLOPERACAOFI")),
      LBLMPRAZOOPFI(rotulo(this, "LBLMPRAZOOPFI", "PRAZO OPFI -PARCELAS")),
      LBLTPAR(rotulo(this, "LBLTPAR")),
      LBLPRAZOOPFI(rotulo(this, "LBLPRAZOOPFI")),
      LBLCENTROCUSTO(rotulo(this, "LBLCENTROCUSTO")),
      LBLGASTO(rotulo(this, "LBLGASTO")),
      LBLTIPODEDESPESA(rotulo(this, "LBLTIPODEDESPESA")),
      LBLGRUPODESPESA(rotulo(this, "LBLGRUPODESPESA")),
      GRIDPCX(nomeado(new ui::Grade(this), "GRIDPCX")),
      LBLTIPORAZAO(rotulo(this, "LBLTIPORAZAO")),
      LBLRAZAOSOCIAL(rotulo(this, "LBLRAZAOSOCIAL")),
      LBLENDERECO(rotulo(this, "LBLENDERECO")),
      LBLNUMERO(rotulo(this, "LBLNUMERO")),
      LBLCOMPLEMENTO(rotulo(this, "LBLCOMPLEMENTO")),
      LBLBAIRRO(rotulo(this, "LBLBAIRRO")),
      LBLCIDADE(rotulo(this, "LBLCIDADE")),
      LBLUFDESTINO(rotulo(this, "LBLUFDESTINO")),
      LBLCEP(rotulo(this, "LBLCEP")),
      LBLddd(rotulo(this, "LBLddd")),
      LBLTELEFONE(rotulo(this, "LBLTELEFONE")),
      LBLEMAIL(rotulo(this, "LBLEMAIL")),
      LBLCONTATO_PRINCIPAL(rotulo(this, "LBLCONTATO_PRINCIPAL")),
      LBLCLASSE(rotulo(this, "LBLCLASSE")),
      LBLMOSTRARG(rotulo(this, "LBLMOSTRARG", "I. E:")),
      LBLIERG(rotulo(this, "LBLIERG")),
      LBLMOSTRACPF(rotulo(this, "LBLMOSTRACPF", "CNPJ")),
      LBLCNPJCPF(rotulo(this, "LBLCNPJCPF")),
      GRIDRELDADOS(nomeado(new ui::Grade(this), "GRIDRELDADOS")),
      LBLTOTALITEMS(rotulo(this, "LBLTOTALITEMS")),
      LBLTOTALSUBITEMS(rotulo(this, "LBLTOTALSUBITEMS")),
      GRIDPOSICAO(nomeado(new ui::Grade(this), "GRIDPOSICAO")),
      LBLNRPCFOR(rotulo(this, "LBLNRPCFOR")),
      LBLTIPOCOMPRA(rotulo(this, "LBLTIPOCOMPRA")),
      LBLTIPODEESTOQUE(rotulo(this, "LBLTIPODEESTOQUE")),
      LBLPCFOR_EMITOPOR(rotulo(this, "LBLPCFOR_EMITOPOR")),
      LBLVENDEDOR(rotulo(this, "LBLVENDEDOR")),
      LBLPEDIDOFORN(rotulo(this, "LBLPEDIDOFORN")),
      LBLDTPEDFORN(rotulo(this, "LBLDTPEDFORN")),
      LBLPRAZO(rotulo(this, "LBLPRAZO")),
      LBLDTPRAZO(rotulo(this, "LBLDTPRAZO")),
      LBLOBSERVACAO(rotulo(this, "LBLOBSERVACAO"))
{
    setWindowTitle(QStringLiteral("DETALHE - ORDEM DE COMPRA -OCF"));
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NR E TECLE ENTER"));
    TXTNUMERO->setMaxLength(60);

    auto *controle = new QGroupBox(QStringLiteral("INFORME O NUMERO E TECLE ENTER"), FRAOPCAO);
    auto *c = new QHBoxLayout(controle);
    c->addWidget(LBLMOSTRAR);
    c->addWidget(TXTNUMERO, 1);
    auto *op = new QHBoxLayout(FRAOPCAO);
    op->addWidget(CMBOPCAO);
    op->addWidget(controle, 1);
    (new QHBoxLayout(FRASTATUS_ARVENTIS))->addWidget(LBLSTATUS_ARVENTIS);

    // The tabs nothing fills ("+Detalhes", "Duplicatas") are left out.
    TABGERAL->addTab(paginaOrdem(), QStringLiteral("Ordem de Compra"));
    TABGERAL->addTab(paginaParte(), QStringLiteral("Razão Social"));
    TABGERAL->addTab(paginaProdutos(), QStringLiteral("Produto(s)"));
    TABGERAL->addTab(paginaFinanceiro(), QStringLiteral("Financeiro"));
    TABGERAL->addTab(paginaPcfor(), QStringLiteral("PCFOR"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton *b : {BtCancelar, BTAJUDA, BtSair})
        botoes->addWidget(b);
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->addWidget(FRAOPCAO);
    corpo->addWidget(FRASTATUS_ARVENTIS);
    corpo->addWidget(TABGERAL, 1);
    corpo->addStretch(0);
    corpo->addLayout(botoes);
    resize(1000, 640);

    connect(CMBOPCAO, &QComboBox::activated, this, [this] {
        guardar(15, QStringLiteral("CMBOPCAO_Click"), [this] { CMBOPCAO_Click(); });
    });
    ui::eventos::regraTecla(TXTNUMERO, [this](QKeyEvent *k) {
        bool usada = false;
        guardar(11, QStringLiteral("TXTNUMERO_KeyPress"), [this, k, &usada] {
            const int codigo = ui::eventos::codigoTecla(k);
            if (codigo == 13) {
                TXTNUMERO_Enter();
                usada = true;
            } else if (k->text() == u"," || k->text() == u".") {
                usada = true;
            } else if (LBLMOSTRAR->text() == u"NR OCF" && !k->text().isEmpty() && k->text().at(0).isPrint()
                       && !k->text().at(0).isDigit()) {
                ui::MSG(QStringLiteral("NR OCF - Não Digite Letras ,para informar o NR OCF,SE Deseja Informar a OCF "
                                       ",Mude a Opção de Pesquisa"),
                        QString(), this);
                usada = true;
            }
        });
        return usada;
    });
    connect(BtCancelar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), [this] { BtCancelar_Click(); });
    });
    connect(BtSair, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BtSair_Click"), [this] { BTSAIR_Click(); }); });
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaOrdem()
{
    auto *w = new QWidget(this);
    auto *fra = new QGroupBox(QStringLiteral("ORDEM DE COMPRA - OCF"), w);
    auto *f = new QGridLayout(fra);
    auto par = [&](int l, int col, const char *legenda, QWidget *x) {
        f->addWidget(new QLabel(QString::fromUtf8(legenda), fra), l, col * 2);
        f->addWidget(x, l, col * 2 + 1);
    };
    par(0, 0, "NR OCF", LBLNROCF);
    par(0, 1, "OCF-ORDEM DE COMPRA", LBLORDEMCOMPRA);
    par(0, 2, "VALIDADE", LBLDTVALOC);
    par(1, 0, "VALOR TOTAL R$", LBLVALOROC);
    par(1, 1, "PRODUTOS R$", LBLVLOC_PRODUTO);
    par(1, 2, "TRANSPORTE  R$", LBLVLOC_TRANSPORTE);
    par(2, 0, "OUTROS R$", LBLVLOC_OUTROS);
    par(2, 1, "TIPO PAGAMENTO", LBLTIPOOPFI);
    par(2, 2, "FORMA PAGAMENTO", LBLFORMAOPFI);
    par(3, 0, "PAGAMENTO", LBLOPFI);
    f->addWidget(LBLOPERACAOFI, 3, 2, 1, 2);
    f->addWidget(LBLMPRAZOOPFI, 3, 4);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLTPAR);
    prazo->addWidget(LBLPRAZOOPFI, 1);
    f->addLayout(prazo, 3, 5);
    auto *est = new QGroupBox(QStringLiteral("ESTATISTICA"), w);
    auto *e = new QFormLayout(est);
    e->addRow(QStringLiteral("CENTRO DE CUSTO"), LBLCENTROCUSTO);
    e->addRow(QStringLiteral("GASTO"), LBLGASTO);
    e->addRow(QStringLiteral("TIPO DE DESPESA"), LBLTIPODEDESPESA);
    e->addRow(QStringLiteral("GRUPO DE DESPESA"), LBLGRUPODESPESA);
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addWidget(est);
    v->addWidget(GRIDPCX, 1);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaParte()
{
    auto *w = new QWidget(this);
    auto *f = new QFormLayout(w);
    LBLTIPORAZAO->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    f->addRow(LBLTIPORAZAO, LBLRAZAOSOCIAL);
    f->addRow(QStringLiteral("ENDEREÇO"), LBLENDERECO);
    f->addRow(QStringLiteral("NUMERO"), LBLNUMERO);
    f->addRow(QStringLiteral("COMPL."), LBLCOMPLEMENTO);
    f->addRow(QStringLiteral("BAIRRO"), LBLBAIRRO);
    f->addRow(QStringLiteral("CIDADE"), LBLCIDADE);
    f->addRow(QStringLiteral("UF :"), LBLUFDESTINO);
    f->addRow(QStringLiteral("CEP :"), LBLCEP);
    f->addRow(QStringLiteral("DDD:"), LBLddd);
    f->addRow(QStringLiteral("TELEFONE:"), LBLTELEFONE);
    f->addRow(QStringLiteral("EMAIL"), LBLEMAIL);
    f->addRow(QStringLiteral("CONTATO PRINCIPAL:"), LBLCONTATO_PRINCIPAL);
    f->addRow(QString(), LBLCLASSE);
    f->addRow(LBLMOSTRARG, LBLIERG);
    f->addRow(LBLMOSTRACPF, LBLCNPJCPF);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaProdutos()
{
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    auto *t = new QHBoxLayout;
    t->addWidget(new QLabel(QStringLiteral("ITEMS.:"), w));
    t->addWidget(LBLTOTALITEMS);
    t->addSpacing(20);
    t->addWidget(new QLabel(QStringLiteral("SUBITEMS .:"), w));
    t->addWidget(LBLTOTALSUBITEMS);
    t->addStretch(1);
    v->addLayout(t);
    v->addWidget(GRIDRELDADOS, 1);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaFinanceiro()
{
    auto *w = new QWidget(this);
    auto *fra = new QGroupBox(QStringLiteral("POSIÇÃO DO FINANCEIRO"), w);
    (new QVBoxLayout(fra))->addWidget(GRIDPOSICAO);
    (new QVBoxLayout(w))->addWidget(fra);
    return w;
}

QWidget *FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::paginaPcfor()
{
    auto *w = new QWidget(this);
    auto *fra = new QGroupBox(QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR"), w);
    auto *f = new QFormLayout(fra);
    f->addRow(QStringLiteral("PCFOR"), LBLNRPCFOR);
    f->addRow(QStringLiteral("TIPO DE COMPRA"), LBLTIPOCOMPRA);
    f->addRow(QStringLiteral("TIPO DE ESTOQUE"), LBLTIPODEESTOQUE);
    f->addRow(QStringLiteral("EMITIDO  POR -DATA HORA"), LBLPCFOR_EMITOPOR);
    auto *ped = new QGroupBox(QStringLiteral("DADOS DO PEDIDO DO FORNECEDOR"), w);
    auto *p = new QFormLayout(ped);
    p->addRow(QStringLiteral("VENDEDOR"), LBLVENDEDOR);
    p->addRow(QStringLiteral("NR PEDIDO"), LBLPEDIDOFORN);
    p->addRow(QStringLiteral("DATA PEDIDO"), LBLDTPEDFORN);
    auto *prazo = new QHBoxLayout;
    prazo->addWidget(LBLPRAZO);
    prazo->addWidget(LBLDTPRAZO, 1);
    p->addRow(QStringLiteral("PRAZO DE ENTREGA:"), prazo);
    LBLOBSERVACAO->setWordWrap(true);
    p->addRow(QStringLiteral("OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters"), LBLOBSERVACAO);
    auto *v = new QVBoxLayout(w);
    v->addWidget(fra);
    v->addWidget(ped);
    v->addStretch(1);
    return w;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] { reiniciarEm(ui::modo::INICIAR); });
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::LIMPAR_CAMPOS()
{
    TXTNUMERO->clear();
    for (QLabel *l : {LBLOPFI, LBLRAZAOSOCIAL, LBLSTATUS_ARVENTIS, LBLTIPORAZAO})
        l->clear();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::IDENTIFICAR_FORMULARIO()
{
    ui::Tela::IDENTIFICAR_FORMULARIO();
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::CARREGAR_COMBO()
{
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    CMBOPCAO->clear();
    CMBOPCAO->addItems({QStringLiteral("NR OCF"), QStringLiteral("OCF")});
    CMBOPCAO->setCurrentIndex(0);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::MOSTRAR_OBJETOS()
{
    BtCancelar->setVisible(LBLPROCESSO == ui::modo::SEL);
    BtSair->show();
    BTAJUDA->show();
    TABGERAL->hide();
    FRAOPCAO->hide();
    FRASTATUS_ARVENTIS->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        // The screen's one action, chosen at once: it comes up ready for the search.
        const int i = CMBSEL->findText(kAcao);
        if (i >= 0) {
            CMBSEL->setCurrentIndex(i);
            PSE = 0;
            reiniciarEm(ui::modo::INFORMAR);
        }
    } else if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        CMBOPCAO_Click();
    } else if (LBLPROCESSO == ui::modo::SEL) {
        if (nrOcf_ == 0) {
            FRAOPCAO->show(); // a failed search keeps the search on screen
            return;
        }
        FRASTATUS_ARVENTIS->show();
        TABGERAL->show();
    }
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::CMBOPCAO_Click()
{
    if (CMBOPCAO->currentText().isEmpty())
        return;
    LBLMOSTRAR->setText(CMBOPCAO->currentText());
    TXTNUMERO->setEnabled(true);
    TXTNUMERO->clear();
    TXTNUMERO->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::TXTNUMERO_Enter()
{
    LBLPROCESSO = ui::modo::SEL.toString();
    nrOcf_ = 0;
    if (!consistir())
        return;
    INICIAR_TELA();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::CONSISTE()
{
    if (LBLPROCESSO != ui::modo::SEL)
        return std::nullopt;
    auto falha = [this](const QString &texto) {
        ui::MSG(texto, QString(), this);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        return ui::Inconsistencia::jaMostrada(TXTNUMERO);
    };
    if (TXTNUMERO->text().isEmpty())
        return falha(QStringLiteral("POR FAVOR INFORME O NUMERO !!!!"));
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    nrOcf_ = localizarOcf(c, TXTNUMERO->text(), LBLMOSTRAR->text() == u"OCF");
    if (!nrOcf_)
        return falha(QStringLiteral("NÃO FOI LOCALIZADA A ORDEM DE COMPRA "));
    LBLNROCF->setText(QString::number(nrOcf_));
    return std::nullopt;
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::MOSTRAR_DADOS()
{
    if (!nrOcf_)
        return;
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const std::optional<db::Linha> o = lerOcfDetalhe(c, nrOcf_);
    c.fechar();
    qint64 nrPcfor = 0;
    if (o) {
        const db::Linha &l = *o;
        texto(LBLNROCF, l, u"NR_OCF");
        texto(LBLORDEMCOMPRA, l, u"OCF");
        LBLDTVALOC->setText(grades::data(l, u"DT_VALOC"));
        LBLVALOROC->setText(grades::dinheiro(l, u"vOCF"));
        LBLVLOC_PRODUTO->setText(grades::dinheiro(l, u"vTotPROD"));
        LBLVLOC_TRANSPORTE->setText(grades::dinheiro(l, u"vTotTRANSP"));
        LBLVLOC_OUTROS->setText(grades::dinheiro(l, u"vTotOUTROS"));
        texto(LBLTIPOOPFI, l, u"TIPO_OPFI");
        texto(LBLFORMAOPFI, l, u"FORMA_OPFI");
        texto(LBLOPFI, l, u"OPFI");
        texto(LBLOPERACAOFI, l, u"OPERACAO_FINANCEIRA");
        const bool parcelado = LBLTIPOOPFI->text() == u"PARCELADO";
        for (QLabel *x : {LBLMPRAZOOPFI, LBLTPAR, LBLPRAZOOPFI})
            x->setVisible(parcelado);
        if (parcelado) {
            texto(LBLTPAR, l, u"TPAR");
            texto(LBLPRAZOOPFI, l, u"PRAZO_OPFI");
        }
        texto(LBLCENTROCUSTO, l, u"CENTRO_CUSTO");
        texto(LBLGASTO, l, u"NOME_GASTO");
        texto(LBLTIPODEDESPESA, l, u"NOME_DESPCOD");
        texto(LBLGRUPODESPESA, l, u"GRUPO_DESPESA");
        if (!l.nulo(u"TIPO_RS"))
            texto(LBLTIPORAZAO, l, u"TIPO_RS");
        LBLRAZAOSOCIAL->setText(l.nulo(u"RAZAO_SOCIAL")       ? QString()
                                : l.texto(u"CADASTRO") == u"FILIAL" ? l.texto(u"NOME_FILIAL")
                                                                    : l.texto(u"RAZAO_SOCIAL"));
        texto(LBLENDERECO, l, u"ENDERECO");
        texto(LBLNUMERO, l, u"NUMERO");
        texto(LBLCOMPLEMENTO, l, u"COMPLEMENTO");
        texto(LBLBAIRRO, l, u"BAIRRO");
        texto(LBLCIDADE, l, u"CIDADE");
        texto(LBLUFDESTINO, l, u"UF");
        texto(LBLCEP, l, u"CEP");
        texto(LBLddd, l, u"DDD");
        texto(LBLTELEFONE, l, u"TELEFONE");
        texto(LBLEMAIL, l, u"EMAIL");
        texto(LBLCONTATO_PRINCIPAL, l, u"CONTATO_PRINCIPAL");
        texto(LBLCLASSE, l, u"CLASSE");
        const QString classe = l.texto(u"CLASSE");
        const bool pessoa = classe == u"F";
        LBLIERG->setVisible(!l.nulo(u"CLASSE"));
        LBLCNPJCPF->setVisible(!l.nulo(u"CLASSE"));
        LBLMOSTRARG->setVisible(!l.nulo(u"CLASSE"));
        LBLMOSTRACPF->setVisible(!l.nulo(u"CLASSE"));
        if (pessoa || classe == u"J") {
            texto(LBLIERG, l, pessoa ? u"RG" : u"IE");
            texto(LBLCNPJCPF, l, pessoa ? u"CPF" : u"CNPJ");
        }
        texto(LBLNRPCFOR, l, u"NR_PCFOR");
        nrPcfor = l.texto(u"NR_PCFOR").toLongLong();
        texto(LBLTIPOCOMPRA, l, u"TIPO_CPRA");
        texto(LBLTIPODEESTOQUE, l, u"NOME_ESTOQUE");
        LBLPCFOR_EMITOPOR->setText(l.texto(u"NOME_EMITENTE") + u'-' + grades::data(l, u"DT_EM") + u'-'
                                   + l.texto(u"HR_PCFOR").left(5));
        texto(LBLVENDEDOR, l, u"NOME_VENDEDORFOR");
        texto(LBLPEDIDOFORN, l, u"PEDIDO_FOR");
        LBLDTPEDFORN->setText(grades::data(l, u"DT_PEDFOR"));
        texto(LBLPRAZO, l, u"PRAZO_ENTREGA");
        LBLDTPRAZO->setText(grades::data(l, u"DT_PRZ"));
        texto(LBLOBSERVACAO, l, u"OBSERVACAO");
        if (!l.nulo(u"SPS"))
            texto(LBLSTATUS_ARVENTIS, l, u"STATUS");
    }
    carregarGrades(nrOcf_, nrPcfor);
}

// Every line of the supplier order, deleted ones included, is listed here.
void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::carregarGrades(qint64 nrOcf, qint64 nrPcfor)
{
    db::Conexao c = db::ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
    const db::Resultado itens = nrPcfor > 0 ? itensPcfor(c, nrPcfor, true) : db::Resultado();
    const db::Resultado previsao = previsaoViva(c, nrOcf);
    const db::Resultado pos = posicoes(c, nrOcf);
    c.fechar();
    grades::itensPcfor(*GRIDRELDADOS, itens);
    if (nrPcfor > 0 && itens.vazio())
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
    if (!itens.vazio()) {
        const TotaisItens t = totalizarPcfor(itens);
        LBLTOTALITEMS->setText(QString::number(t.itens));
        LBLTOTALSUBITEMS->setText(grades::quantidade(t.quantidade));
    }
    grades::previsaoDetalhe(*GRIDPCX, previsao);
    if (previsao.vazio())
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
    grades::posicoes(*GRIDPOSICAO, pos);
    if (pos.vazio())
        ui::MSG(QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO"), QString(), this);
}

void FINANCEIRO_FRMORDEMDECOMPRA_OCF_DETALHEOC::BtCancelar_Click()
{
    nrOcf_ = 0;
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::compras
